/*
 * Supports the note fixture. SetUp points the program's global size limits at the fixture's own
 * m_limits and opens a visible target window at kTargetRect. TearDown destroys the target and
 * pumps so that owned notes finish deleting themselves, and only then clears the global pointer.
 * The remaining helpers read window rectangles, layered-window attributes and the leader-line
 * handles through a note's m_pArrowWin.
 */
#include "note/NoteFixture.h"

#include <ostream>

#include "framework/TestWindows.h"
#include "framework/Trace.h"
#include "note/ArrowWin.h"

namespace {

// The notes' trace lines would bury the test's output.
class QuietTrace : public testing::Environment {
public:
    void SetUp() override { EnableTrace(false); }
};
// Registered during static initialisation, so gtest runs its SetUp once before the first test.
const testing::Environment* const g_quiet = testing::AddGlobalTestEnvironment(new QuietTrace);

}  // namespace

void NoteTest::SetUp() {
    g_pPropatyData = &m_limits;
    CWnd::CreateArgs args;
    args.title = "付箋の貼り先";
    args.style = WS_OVERLAPPEDWINDOW | WS_VISIBLE;
    args.x = kTargetRect.left;
    args.y = kTargetRect.top;
    args.cx = kTargetRect.right - kTargetRect.left;
    args.cy = kTargetRect.bottom - kTargetRect.top;
    ASSERT_TRUE(m_target.Create(args));
}

void NoteTest::TearDown() {
    // Owned notes go with their target and delete themselves.
    m_target.DestroyWindow();
    PumpPending();
    g_pPropatyData = nullptr;
}

void NoteTest::MoveTarget(int x, int y) {
    SetWindowPos(m_target.m_hWnd, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

RECT WindowRect(HWND hwnd) {
    RECT r{};
    GetWindowRect(hwnd, &r);
    return r;
}

RECT ClientRectIn(HWND child, HWND parent) {
    RECT r = WindowRect(child);
    // Treats the RECT as two POINTs, so that both corners are mapped from screen coordinates into
    // the parent's client coordinates.
    MapWindowPoints(nullptr, parent, (POINT*)&r, 2);
    return r;
}

bool operator==(const POINT& a, const POINT& b) { return a.x == b.x && a.y == b.y; }

RECT Offset(RECT r, int dx, int dy) {
    OffsetRect(&r, dx, dy);
    return r;
}

POINT Centre(const RECT& r) { return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

std::ostream& operator<<(std::ostream& os, const POINT& p) { return os << "(" << p.x << ", " << p.y << ")"; }

HWND StartOf(CMemletWin* win) { return win->m_pArrowWin->m_pointStart.m_hWnd; }
HWND EndOf(CMemletWin* win) { return win->m_pArrowWin->m_pointEnd.m_hWnd; }

bool HandlesShown(CMemletWin* win) { return IsWindowVisible(StartOf(win)) && IsWindowVisible(EndOf(win)); }

void ShowHandles(CMemletWin* win) {
    // A button-down message sent straight to the line window, without a real click or the wait a
    // real click needs.
    SendMessageW(win->m_pArrowWin->m_hWnd, WM_LBUTTONDOWN, 0, 0);
    ASSERT_TRUE(HandlesShown(win));
}

Layered LayeredOf(HWND hwnd) {
    Layered l;
    GetLayeredWindowAttributes(hwnd, &l.key, &l.alpha, &l.flags);
    return l;
}
