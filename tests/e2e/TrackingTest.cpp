// A note stays with its window: it moves when the window moves, leaves when
// the window closes, and comes back, with its text, on the next window that
// meets its conditions.
#include <algorithm>
#include <climits>

#include "e2e/CorvanaTest.h"
#include "e2e/ExtentUtl.h"
#include "framework/ProcessObjects.h"

namespace {

class Tracking : public CorvanaTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(CorvanaTest::SetUp());
        ASSERT_NO_FATAL_FAILURE(StartCorvana());
        ASSERT_NO_FATAL_FAILURE(StartNotepad());
        ASSERT_TRUE(SendRecord(m_corvana.MainWindow(), m_utility.Handle(), CNoteRecord(m_notepad.Window(), {400, 300})));
        m_note = WaitForNoteOn(m_notepad.Window());
        ASSERT_NE(m_note, nullptr);
    }
    CUtilityWindow m_utility;
    HWND m_note = nullptr;
};

RECT Moved(RECT r, int dx, int dy) { return RECT{r.left + dx, r.top + dy, r.right + dx, r.bottom + dy}; }

TEST_F(Tracking, NoteFollowsItsWindow) {
    const RECT before = WindowRect(m_note);
    ASSERT_TRUE(SetWindowPos(m_notepad.Window(), nullptr, kNotepadRect.left + 70, kNotepadRect.top + 40, 0, 0,
                             SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE));
    EXPECT_TRUE(WaitFor([&] { return WindowRect(m_note) == Moved(before, 70, 40); })) << WindowRect(m_note);
}

TEST_F(Tracking, NoteLeavesWithItsWindowAndComesBackOnTheNext) {
    ASSERT_TRUE(SetNoteText(m_note, "また会いましょう"));
    ASSERT_TRUE(m_notepad.Close());
    EXPECT_TRUE(WaitFor([&] { return NoteWindows(m_corvana.Pid()).empty(); })) << "the note stayed";
    ASSERT_NO_FATAL_FAILURE(StartNotepad());
    HWND back = WaitForNoteOn(m_notepad.Window());
    ASSERT_NE(back, nullptr) << "the note did not come back";
    EXPECT_EQ(NoteTextOf(back), "また会いましょう");
}

// Left running beside a program whose windows come and go, the program
// holds no more kernel handles after many ticks than before: each tick names
// every program with a window by opening its process, and a handle kept
// would keep each ended program's process alive in the system.
TEST_F(Tracking, KeepsNoKernelHandleWhileProgramsComeAndGo) {
    // The least of three reads, the note made to follow its window before
    // each: a tick holds a process open for a moment.
    auto settled = [&] {
        int least = INT_MAX;
        for (int dx : {30, -30, 30}) {
            const RECT before = WindowRect(m_note);
            const RECT window = WindowRect(m_notepad.Window());
            SetWindowPos(m_notepad.Window(), nullptr, window.left + dx, window.top, 0, 0,
                         SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            EXPECT_TRUE(WaitFor([&] { return WindowRect(m_note) != before; })) << "the note did not follow";
            least = std::min(least, KernelHandles(m_corvana.Process().Handle(), m_corvana.Pid()));
        }
        return least;
    };
    // Notepad ended and the note gone with it; notepad started again and the
    // note back on it, which a tick did.
    auto comeAndGo = [&] {
        ASSERT_TRUE(m_notepad.Close());
        ASSERT_TRUE(WaitFor([&] { return NoteWindows(m_corvana.Pid()).empty(); })) << "the note stayed";
        ASSERT_NO_FATAL_FAILURE(StartNotepad());
        m_note = WaitForNoteOn(m_notepad.Window());
        ASSERT_NE(m_note, nullptr) << "the note did not come back";
    };
    ASSERT_NO_FATAL_FAILURE(comeAndGo());
    const int first = settled();
    ASSERT_GT(first, 0) << "the program's kernel handles cannot be read";
    for (int i = 0; i < 3; i++)
        ASSERT_NO_FATAL_FAILURE(comeAndGo());
    EXPECT_EQ(first, settled()) << "kernel handles of the program after notepad came and went three times";
}

}  // namespace
