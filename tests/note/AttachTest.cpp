// A note record opening its window on a target of the test, handing it
// every value, and taking the window's state back.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <ctime>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "framework/App.h"
#include "framework/TestWindows.h"
#include "model/FullRecord.h"
#include "model/MemletData.h"
#include "note/ArrowWin.h"
#include "note/NoteFixture.h"
#include "panel/Hub.h"

namespace {

// Reads the work area of a monitor. cbSize must be set before GetMonitorInfoW will fill the
// struct. Because mi is zero-initialised, a failed call returns an all-zero rect.
RECT WorkAreaOf(HMONITOR monitor) {
    MONITORINFO mi{};
    mi.cbSize = sizeof mi;
    GetMonitorInfoW(monitor, &mi);
    return mi.rcWork;
}

// Builds a record whose only set value is its window rect; every other field keeps its default.
// Tests pass an empty RECT{} to mean that no rect was stored.
CMemletData Stored(RECT rect) {
    CMemletData r;
    r.m_rectWin = rect;
    return r;
}

// Some 90 characters without a break, then a second paragraph: several
// lines on a note 160 px wide.
std::string WrappingText() {
    // Joins three copies of one long sentence with no line break, so the edit control has to wrap
    // them itself.
    std::string text;
    for (int i = 0; i < 3; i++)
        text += "付箋の本文が幅いっぱいに折り返して何行にもなる例です。";
    // "\r\n" is the line break the edit control understands, so what follows starts a new
    // paragraph.
    return text + "\r\n二段目";
}

// The messages that make an edit lay its text out again, as they reach
// the text fields of this thread. Wine's edit keeps the layout data of
// every wrapped line each time it lays its text out again.
class CLayoutMessages {
public:
    // Installs a WH_CALLWNDPROC hook on this thread only, with no module handle. s_current lets
    // the static callback reach this object. Only one recorder may be alive at a time, because a
    // second one would overwrite s_current.
    CLayoutMessages() {
        s_current = this;
        m_hook = SetWindowsHookExW(WH_CALLWNDPROC, Record, nullptr, GetCurrentThreadId());
    }
    // Unhooks before clearing s_current. After the destructor returns, no later message can reach
    // a destroyed recorder.
    ~CLayoutMessages() {
        if (m_hook)
            UnhookWindowsHookEx(m_hook);
        s_current = nullptr;
    }
    // SetWindowsHookExW returns null on failure. Tests assert this first so that an empty result
    // from Of is never mistaken for "no messages".
    bool Hooked() const { return m_hook != nullptr; }
    // Those to field, in order: "font", "margins", "size", "text".
    std::vector<std::string> Of(HWND field) const {
        std::vector<std::string> names;
        for (const auto& [hwnd, name] : m_seen)
            if (hwnd == field)
                names.push_back(name);
        return names;
    }

private:
    // WH_CALLWNDPROC runs before the window procedure sees a sent message; posted messages never
    // pass through it. Only HC_ACTION calls are recorded, and only while a recorder exists. lp
    // then points to a CWPSTRUCT. Any message other than the four listed maps to null and is
    // ignored.
    static LRESULT CALLBACK Record(int code, WPARAM wp, LPARAM lp) {
        if (code == HC_ACTION && s_current) {
            const auto* cwp = (const CWPSTRUCT*)lp;
            const char* name = cwp->message == WM_SETFONT       ? "font"
                               : cwp->message == EM_SETMARGINS ? "margins"
                               : cwp->message == WM_SIZE       ? "size"
                               : cwp->message == WM_SETTEXT    ? "text"
                                                               : nullptr;
            if (name)
                s_current->m_seen.emplace_back(cwp->hwnd, name);
        }
        // The call is passed on in every case, so other hooks in the chain still run.
        return CallNextHookEx(nullptr, code, wp, lp);
    }
    // Shared between the static hook callback, which has no this pointer, and the recorder that
    // installed the hook.
    static inline CLayoutMessages* s_current = nullptr;
    HHOOK m_hook = nullptr;
    // Pairs of window and message name, in the order the messages were sent.
    std::vector<std::pair<HWND, std::string>> m_seen;
};

// Space-separated names for failure messages: {"font","size","text"} gives "font size text", and
// an empty list gives "".
std::string Joined(const std::vector<std::string>& names) {
    std::string s;
    for (const std::string& n : names)
        s += (s.empty() ? "" : " ") + n;
    return s;
}

// What a detach copies back from the window and the next save writes.
std::string WindowState(const CMemletData& r) {
    // Writes the text, window rect, target rect, flags, colours, font, leader line and reservation
    // into one line. Two records can then be compared with a single string equality. lfItalic is
    // cast to int because, as a byte, it would otherwise be streamed as a character.
    std::ostringstream os;
    const RECT &w = r.m_rectWin, &t = r.m_rectTarget;
    const LOGFONTA& f = r.m_logFont;
    os << r.m_strText << " | " << w.left << "," << w.top << "," << w.right << "," << w.bottom << " | " << t.left
       << "," << t.top << "," << t.right << "," << t.bottom << " | ro " << r.m_nReadOnly << " frame " << r.m_nFrame
       << " side " << r.m_nPickPos << " colours " << r.m_nColor << "," << r.m_nBkColor << "," << r.m_nTxColor
       << " see-through " << r.m_nBkTransparent << " alpha " << r.m_nTransparent << " fade " << r.m_nMouseHideCtl
       << " gradation " << r.m_nGraFlg << "," << r.m_nGraPtn << " | font " << f.lfFaceName << " " << f.lfHeight
       << " " << f.lfWeight << " " << (int)f.lfItalic << " | line " << r.m_arrow.m_nArwFlag << " "
       << r.m_arrow.m_nStartX << "," << r.m_arrow.m_nStartY << "," << r.m_arrow.m_nEndX << ","
       << r.m_arrow.m_nEndY << " w " << r.m_nArLineWidth << " | reserve " << r.m_reserve.m_nKind << " "
       << r.m_reserve.m_nDue;
    return os.str();
}

// Fixture that opens notes on the base fixture's target window, m_target, and restores the global
// default size after each test.
class AttachTest : public NoteTest {
protected:
    // Resets the default note size before the base teardown runs, so a test that changes it, as
    // the first one does, does not alter the next. The hidden-target test relies on 200 x 60.
    void TearDown() override {
        g_nIniWidth = 200;
        g_nIniHeight = 60;
        NoteTest::TearDown();
    }
    // The note opened on the fixture's target; null when it did not open.
    CMemletWin* Attach(CMemletData& r) {
        // StartMemlet opens the window on the target; the record's own pointer then tells whether
        // it opened.
        r.StartMemlet(m_target.m_hWnd);
        return r.m_pMemletWin;
    }
    RECT TargetWorkArea() {
        // Uses the monitor nearest the target, matching the monitor the placement has to stay
        // inside.
        return WorkAreaOf(MonitorFromWindow(m_target.m_hWnd, MONITOR_DEFAULTTONEAREST));
    }
};

// Without a stored rect, the note takes the global default size, centred on the target. For
// example, 240 x 80 around (400, 300) gives left 400-120=280, top 300-40=260, and so the rect
// {280, 260, 520, 340}.
TEST_F(AttachTest, NoteWithoutASizeOpensCentredOnItsTargetInsideTheWorkArea) {
    g_nIniWidth = 240;
    g_nIniHeight = 80;
    CMemletData r;
    CMemletWin* win = Attach(r);
    ASSERT_TRUE(win);
    EXPECT_EQ(1, r.m_bAttached);
    EXPECT_EQ(m_target.m_hWnd, r.m_hWndTarget);
    EXPECT_TRUE(IsWindowVisible(win->m_hWnd));
    EXPECT_EQ(m_target.m_hWnd, GetWindow(win->m_hWnd, GW_OWNER));
    // The target's centre is (400, 300).
    EXPECT_EQ((RECT{280, 260, 520, 340}), WindowRect(win->m_hWnd));

    // Near the edges of the screen the note is moved into the work area.
    RECT work = TargetWorkArea();
    // The first target sits near the bottom-right corner, so a centred note would cross the edge.
    // It is expected flush with the right and bottom edges. The second lies far above and to the
    // left, and is expected flush with the left and top edges.
    struct Case {
        POINT target;
        RECT expected;
    } cases[] = {
        {{work.right - 100, work.bottom - 50}, {work.right - 240, work.bottom - 80, work.right, work.bottom}},
        {{work.left - 500, work.top - 350}, {work.left, work.top, work.left + 240, work.top + 80}},
    };
    for (const Case& c : cases) {
        MoveTarget(c.target.x, c.target.y);
        // Checks that the target really moved before it is trusted, so a refused move is not
        // reported as a placement error.
        ASSERT_EQ(c.target.x, WindowRect(m_target.m_hWnd).left);
        CMemletData edge;
        CMemletWin* w = Attach(edge);
        ASSERT_TRUE(w);
        EXPECT_EQ(c.expected, WindowRect(w->m_hWnd)) << c.target.x;
        // Each note is closed before the next case, so one target never carries more than one note
        // here.
        edge.EndMemlet();
    }
}

TEST_F(AttachTest, HiddenOrMinimisedTargetCentresTheNoteInTheMainMonitorsWorkArea) {
    // With no main window, the fallback placement uses the primary monitor, whose work area the
    // expected rect is built from.
    ASSERT_EQ(nullptr, AppMainWindow());  // the primary monitor then
    RECT work = WorkAreaOf(MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY));
    // Centres the 200 x 60 default in the work area. A work area of {0, 0, 1920, 1040} gives a
    // centre of (960, 520) and the rect {860, 490, 1060, 550}.
    RECT expected{(work.left + work.right) / 2 - 100, (work.top + work.bottom) / 2 - 30, 0, 0};
    expected.right = expected.left + 200;
    expected.bottom = expected.top + 60;
    for (int show : {SW_HIDE, SW_MINIMIZE}) {
        ShowWindow(m_target.m_hWnd, show);
        CMemletData r;
        CMemletWin* win = Attach(r);
        ASSERT_TRUE(win);
        EXPECT_EQ(expected, WindowRect(win->m_hWnd)) << show;
        r.EndMemlet();
        // Restores the target, so the next show state and later tests start from a visible window.
        ShowWindow(m_target.m_hWnd, SW_RESTORE);
    }
}

TEST_F(AttachTest, StoredRectOpensExactlyThere) {
    // Both frame settings change the window's style, yet each must land on the stored outer rect.
    for (int frame : {0, 1}) {
        CMemletData r = Stored(RECT{150, 120, 390, 200});
        r.m_nFrame = frame;
        CMemletWin* win = Attach(r);
        ASSERT_TRUE(win);
        EXPECT_EQ(r.m_rectWin, WindowRect(win->m_hWnd)) << frame;
        EXPECT_EQ(r.m_rectWin, win->m_rectWin) << frame;
        r.EndMemlet();
        // After the round trip through the window, the record holds the same rect, with no drift
        // from the frame.
        EXPECT_EQ((RECT{150, 120, 390, 200}), r.m_rectWin) << frame;
    }
}

TEST_F(AttachTest, WindowGetsEveryValue) {
    // Values checked below but not set here, such as the fading flag, font weight, line width and
    // reservation, come from the record that FullRecord() builds.
    CMemletData a = FullRecord();
    a.m_rectWin = {150, 120, 390, 200};
    // "DESKTOP" as the program name makes this a desktop note (m_bDesktop 1). Note b uses
    // "APP.EXE" and gets 0.
    a.m_strExeName = "DESKTOP";
    a.m_strText = "一行目\r\n二行目";
    // A transparency of 40 becomes the layered alpha 102, which is 255 * 40 / 100.
    a.m_nTransparent = 40;
    a.m_nColor = 2;
    a.m_nPickPos = 1;
    a.m_nBkColor = 3;
    a.m_nBkTransparent = 0;
    a.m_nGraFlg = 1;
    a.m_nGraPtn = 5;
    a.m_logFont.lfHeight = -18;
    a.m_logFont.lfItalic = 1;
    strcpy(a.m_logFont.lfFaceName, "ＭＳ Ｐゴシック");
    a.m_rectTarget = {10, 20, 30, 40};  // a desktop note is not followed: kept
    // Leader-line points may be negative; the window must keep them unchanged.
    a.m_arrow.m_nStartX = -150;
    a.m_arrow.m_nStartY = -90;
    a.m_arrow.m_nEndX = 12;
    a.m_arrow.m_nEndY = 34;
    CMemletWin* win = Attach(a);
    ASSERT_TRUE(win);
    HWND h = win->m_hWnd;
    EXPECT_EQ(1, win->m_bDesktop);
    EXPECT_EQ(m_target.m_hWnd, win->m_hWndTarget);
    EXPECT_EQ(a.m_strText, win->getText());
    EXPECT_EQ(1, win->isReadOnly());
    // The read-only flag from FullRecord shows as " R" on the pick bar. Note b, which is not
    // read-only, shows an empty bar.
    EXPECT_EQ(" R", win->m_stPickBar.GetText());
    EXPECT_EQ(40, win->m_nTransparent);
    EXPECT_EQ(102, win->m_nAlpha);
    EXPECT_EQ(102, LayeredOf(h).alpha);
    EXPECT_EQ((DWORD)LWA_ALPHA, LayeredOf(h).flags);
    EXPECT_EQ(1, win->m_nMouseHideCtl);
    EXPECT_EQ(2, win->m_nColor);
    EXPECT_EQ(1, win->m_nPickPos);
    RECT client;
    GetClientRect(h, &client);
    // Side 1 puts a 17 px strip across the full client width at the top.
    EXPECT_EQ((RECT{0, 0, client.right, 17}), ClientRectIn(win->m_stPickBar.m_hWnd, h));
    EXPECT_EQ(3, win->m_nBkColor);
    // Background colour index 3 gives this base colour in the edit; index 1 gives RGB(255, 200,
    // 200) for note b below.
    EXPECT_EQ(RGB(200, 200, 255), win->m_editMemlet.m_crBase);
    EXPECT_EQ(1, win->m_nTxColor);
    EXPECT_EQ(1, win->m_nGraFlg);
    EXPECT_EQ(5, win->m_nGraPtn);
    EXPECT_EQ(1, win->m_editMemlet.m_nGradation);
    EXPECT_EQ(5, win->m_editMemlet.m_nPattern);
    LOGFONTA lf = win->getLogFont();
    EXPECT_EQ(-18, lf.lfHeight);
    EXPECT_EQ(1, lf.lfItalic);
    EXPECT_EQ(700, lf.lfWeight);
    EXPECT_STREQ("ＭＳ Ｐゴシック", lf.lfFaceName);
    EXPECT_EQ(1, win->hasFrame());
    EXPECT_EQ(a.m_rectWin, WindowRect(h));
    EXPECT_EQ(a.m_rectTarget, win->m_rectTarget);
    EXPECT_EQ(1, win->m_arrow.m_nArwFlag);
    EXPECT_EQ(-150, win->m_arrow.m_nStartX);
    EXPECT_EQ(-90, win->m_arrow.m_nStartY);
    EXPECT_EQ(12, win->m_arrow.m_nEndX);
    EXPECT_EQ(34, win->m_arrow.m_nEndY);
    EXPECT_EQ(2, win->m_nArLineWidth);
    EXPECT_EQ(2, win->m_reserve.m_nKind);
    EXPECT_EQ(9, win->m_reserve.m_nHour);
    EXPECT_EQ(30, win->m_reserve.m_nMinute);
    EXPECT_EQ(2, win->m_reserve.m_nWeekMask);
    EXPECT_EQ(1, win->m_reserve.m_nDue);

    // A second note on the same target: see-through, without a frame, with
    // a target rect it stored when the target stood 10 px left and 20 px up.
    CMemletData b = Stored(RECT{300, 300, 500, 360});
    b.m_strExeName = "APP.EXE";
    b.m_nBkTransparent = 1;
    b.m_nBkColor = 1;
    b.m_nGraFlg = 1;
    b.m_nGraPtn = 3;
    // The stored target rect is 10 px left and 20 px up from where the target stands now. The note
    // is therefore shifted by (+10, +20): {300, 300, 500, 360} becomes {310, 320, 510, 380}, and
    // the record takes the current target rect.
    b.m_rectTarget = Offset(kTargetRect, -10, -20);
    CMemletWin* other = Attach(b);
    ASSERT_TRUE(other);
    EXPECT_EQ(0, other->m_bDesktop);
    EXPECT_EQ(0, other->isReadOnly());
    EXPECT_EQ("", other->m_stPickBar.GetText());
    EXPECT_EQ(0, other->hasFrame());
    EXPECT_EQ(1, other->m_nBkTransparent);
    EXPECT_EQ(1, other->m_nGraFlg);
    EXPECT_EQ(0, other->m_editMemlet.m_nGradation);  // no gradation on a see-through background
    EXPECT_EQ(RGB(255, 200, 200), other->m_editMemlet.m_crBase);
    // A see-through background is drawn with a colour key equal to the background colour, on top
    // of the alpha.
    Layered keyed = LayeredOf(other->m_hWnd);
    EXPECT_EQ(RGB(255, 200, 200), keyed.key);
    EXPECT_EQ(178, keyed.alpha);
    EXPECT_EQ((DWORD)(LWA_COLORKEY | LWA_ALPHA), keyed.flags);
    EXPECT_EQ(kTargetRect, other->m_rectTarget);
    EXPECT_EQ((RECT{310, 320, 510, 380}), WindowRect(other->m_hWnd));
    // Opening a second note on the same target leaves the first note's window in place.
    EXPECT_TRUE(IsWindow(h));
}

// A stored size equal to the one the window is created with sends no
// WM_SIZE: the pick bar still goes to its side.
TEST_F(AttachTest, PickBarGoesToItsSideWhenThePlacementKeepsTheSize) {
    // Creates a bare window only to learn the size it is created with, then destroys it.
    auto* probe = new CMemletWin;
    ASSERT_TRUE(probe->Create(m_target.m_hWnd));
    RECT created = WindowRect(probe->m_hWnd);
    probe->DestroyWindow();
    for (int frame : {0, 1}) {
        for (int side : {1, 2, 3}) {
            SCOPED_TRACE(testing::Message() << "frame " << frame << " side " << side);
            // Moves the created rect so its top-left corner is (300, 300) while its size stays the
            // same. The placement therefore changes no size and sends no WM_SIZE.
            CMemletData r = Stored(Offset(created, 300 - created.left, 300 - created.top));
            r.m_nFrame = frame;
            r.m_nPickPos = side;
            CMemletWin* win = Attach(r);
            ASSERT_TRUE(win);
            // Checks the placement first, so a wrong rect is not reported as a pick-bar fault.
            ASSERT_EQ(r.m_rectWin, WindowRect(win->m_hWnd));
            RECT c;
            GetClientRect(win->m_hWnd, &c);
            // Indexed by side, with entry 0 unused. Side 1 is a 17 px strip along the top, side 2
            // a 17 px strip down the left, and side 3 a strip along the bottom.
            const RECT expected[] = {
                {}, {0, 0, c.right, 17}, {0, 0, 17, c.bottom}, {0, c.bottom - 17, c.right, c.bottom}};
            EXPECT_EQ(expected[side], ClientRectIn(win->m_stPickBar.m_hWnd, win->m_hWnd));
            r.EndMemlet();
        }
    }
}

// The text goes in once the field has its font, margins and size, so that
// the field lays it out once: each later layout of a wrapped text leaks
// under Wine, at every reattach.
TEST_F(AttachTest, FieldGetsItsTextAfterItsFontMarginsAndSize) {
    // Same probe as above: the size a freshly created note window has.
    auto* probe = new CMemletWin;
    ASSERT_TRUE(probe->Create(m_target.m_hWnd));
    RECT created = WindowRect(probe->m_hWnd);
    probe->DestroyWindow();
    struct Case {
        const char* name;
        RECT rect;  // empty: none stored
        int frame, side;
    } cases[] = {
        {"stored rect", {300, 300, 460, 420}, 1, 0},
        {"stored rect without a frame", {300, 300, 460, 420}, 0, 0},
        {"no stored rect", {}, 1, 0},
        // No WM_SIZE from the placement: the pick bar goes to its side, and
        // the field gets its size, when tracking starts.
        {"stored size as created, pick bar on top", Offset(created, 300 - created.left, 300 - created.top), 1, 1},
        {"stored size as created, pick bar below", Offset(created, 300 - created.left, 300 - created.top), 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CMemletData r = Stored(c.rect);
        r.m_strText = WrappingText();
        r.m_nFrame = c.frame;
        r.m_nPickPos = c.side;
        r.m_logFont.lfHeight = -14;
        strcpy(r.m_logFont.lfFaceName, "ＭＳ Ｐゴシック");
        // Created before Attach so the messages sent while the window is built are recorded. It
        // unhooks at the end of each case, before the next recorder starts.
        CLayoutMessages seen;
        ASSERT_TRUE(seen.Hooked());
        CMemletWin* win = Attach(r);
        ASSERT_TRUE(win);
        // Keeps only what reached the edit control, in the order it arrived.
        std::vector<std::string> field = seen.Of(win->m_editMemlet.m_hWnd);
        // The dialog sized the field and gave it a font before: not nothing.
        ASSERT_GE(field.size(), 3u) << Joined(field);
        // Text must come after the font, margins and size, and must be sent exactly once, which
        // the next check makes sure of.
        EXPECT_EQ("text", field.back()) << Joined(field);
        EXPECT_EQ(1, std::count(field.begin(), field.end(), "text")) << Joined(field);
        EXPECT_EQ(r.m_strText, win->getText());
        // More than three lines shows that the text was wrapped at the final field width, not at
        // some earlier one.
        EXPECT_GT(win->m_editMemlet.Send(EM_GETLINECOUNT, 0, 0), 3);
        r.EndMemlet();
    }
}

// A note that detaches and attaches again is the same note: not changed,
// its text and look as they were, and a later edit is a change again.
TEST_F(AttachTest, ReattachedNoteIsAsItWasUntilTheUserEdits) {
    CMemletData r = FullRecord();
    r.m_strExeName = "APP.EXE";
    r.m_rectWin = {300, 300, 460, 400};
    r.m_rectTarget = kTargetRect;
    r.m_nReadOnly = 0;
    // The extra paragraphs give more lines than the note shows, so the first visible line and the
    // caret position matter.
    r.m_strText = WrappingText() + "\r\n三段目\r\n四段目\r\n五段目";  // more lines than the note shows
    r.m_bDirty = 0;
    CMemletWin* win = Attach(r);
    ASSERT_TRUE(win);
    EXPECT_EQ(0, r.m_bDirty);
    CEditMemlet& edit = win->m_editMemlet;
    // Line count and first visible line from the first attach, to compare against the reattached
    // window.
    LRESULT lines = edit.Send(EM_GETLINECOUNT, 0, 0), first = edit.Send(EM_GETFIRSTVISIBLELINE, 0, 0);
    ASSERT_GT(lines, 6);
    r.EndMemlet();
    // The state the first detach leaves; the second detach must reproduce it exactly.
    const std::string saved = WindowState(r);
    r.m_bDirty = 0;  // as a save leaves it

    win = Attach(r);
    ASSERT_TRUE(win);
    HWND field = win->m_editMemlet.m_hWnd;
    EXPECT_EQ(0, r.m_bDirty);
    // Setting the text while attaching must not leave the edit control flagged as modified.
    EXPECT_FALSE(SendMessageW(field, EM_GETMODIFY, 0, 0));
    EXPECT_EQ(r.m_strText, win->getText());
    EXPECT_EQ(lines, SendMessageW(field, EM_GETLINECOUNT, 0, 0));
    EXPECT_EQ(first, SendMessageW(field, EM_GETFIRSTVISIBLELINE, 0, 0));
    int start = -1, end = -1;
    win->m_editMemlet.GetSel(start, end);
    int length = GetWindowTextLengthW(field);
    EXPECT_EQ(length, start);  // the caret after the text
    EXPECT_EQ(length, end);
    // ... and in view: the text is laid out where it is shown.
    RECT shown{};
    SendMessageW(field, EM_GETRECT, 0, (LPARAM)&shown);
    // The y of the last character. It is read through short because positions above the view are
    // negative.
    int lastY = (short)HIWORD(SendMessageW(field, EM_POSFROMCHAR, length - 1, 0));
    EXPECT_GE(lastY, shown.top);
    EXPECT_LT(lastY, shown.bottom);
    r.EndMemlet();
    // No value drifts over a detach and reattach without edits.
    EXPECT_EQ(saved, WindowState(r));

    // Typed into after the attach: changed, and the record takes it.
    r.m_bDirty = 0;
    win = Attach(r);
    ASSERT_TRUE(win);
    field = win->m_editMemlet.m_hWnd;
    // One typed 'x' with a repeat count of 1, inserted at the caret, which sits after the text.
    // That is why the text ends in "x" below.
    SendMessageW(field, WM_CHAR, L'x', 1);
    EXPECT_TRUE(SendMessageW(field, EM_GETMODIFY, 0, 0));
    r.EndMemlet();
    EXPECT_EQ(1, r.m_bDirty);
    EXPECT_EQ(r.m_strText, WrappingText() + "\r\n三段目\r\n四段目\r\n五段目x");
}

TEST_F(AttachTest, EndMemletCopiesTheUsersChangesBack) {
    CMemletData r = Stored(RECT{300, 300, 500, 360});
    r.m_strText = "メモ";
    // An access date that a stamp would overwrite. It stays 1000, because this close is not a lost
    // target.
    r.m_tAcsDate = 1000;
    CMemletWin* win = Attach(r);
    ASSERT_TRUE(win);
    HWND h = win->m_hWnd;
    SendMessageW(win->m_editMemlet.m_hWnd, WM_CHAR, L'x', 1);  // the caret is after the text
    win->setReadOnly(1);
    win->setFrame(1);
    win->m_nColor = 3;
    // Moves the note to (320, 310), 260 x 90. The target then moves by (+30, +40), and the note
    // follows it to {350, 350, 610, 440}.
    MoveWindow(h, 320, 310, 260, 90, TRUE);
    MoveTarget(kTargetRect.left + 30, kTargetRect.top + 40);
    // The following happens in a later step, so messages are pumped until the note reaches the
    // expected rect.
    ASSERT_TRUE(PumpUntil([h] { return WindowRect(h) == (RECT{350, 350, 610, 440}); })) << WindowRect(h);

    ASSERT_EQ(nullptr, g_pControlDlg);  // NotifyUpdateWindow reaches no panel
    r.EndMemlet();
    EXPECT_FALSE(IsWindow(h));
    EXPECT_EQ(0, r.m_bAttached);
    EXPECT_EQ(nullptr, r.m_pMemletWin);
    EXPECT_EQ(1, r.m_bDirty);
    EXPECT_EQ(m_target.m_hWnd, r.m_hWndTarget);
    EXPECT_EQ("メモx", r.m_strText);
    EXPECT_EQ((RECT{350, 350, 610, 440}), r.m_rectWin);
    EXPECT_EQ(WindowRect(m_target.m_hWnd), r.m_rectTarget);
    EXPECT_EQ(1, r.m_nReadOnly);
    EXPECT_EQ(1, r.m_nFrame);
    EXPECT_EQ(3, r.m_nColor);
    EXPECT_EQ(1000, r.m_tAcsDate);  // only a lost note is stamped

    // Detached, it does nothing.
    r.m_bDirty = 0;
    // On an already detached record, EndMemlet leaves everything unchanged, including the cleared
    // dirty flag.
    r.EndMemlet();
    EXPECT_EQ(0, r.m_bDirty);
}

// Each look value, changed on the open note as its command leaves it,
// reaches the record when the note closes; the record held another value.
TEST_F(AttachTest, EndMemletCopiesEveryLookValueBack) {
    // Each case pairs a change made on the open window with a check that the record now holds the
    // new value.
    struct Case {
        const char* field;
        void (*change)(CMemletWin& w);
        bool (*copied)(const CMemletData& r);
    } cases[] = {
        {"read-only", [](CMemletWin& w) { w.setReadOnly(0); },
         [](const CMemletData& r) { return r.m_nReadOnly == 0; }},
        {"transparency", [](CMemletWin& w) { w.setTransparent(30); },
         [](const CMemletData& r) { return r.m_nTransparent == 30; }},
        {"see-through background",
         [](CMemletWin& w) {
             // setTransparent is called again with the unchanged value so that the layered
             // attributes are applied for the new background flag.
             w.m_nBkTransparent = 0;
             w.setTransparent(w.m_nTransparent);
         },
         [](const CMemletData& r) { return r.m_nBkTransparent == 0; }},
        {"fading under the mouse", [](CMemletWin& w) { w.m_nMouseHideCtl = 0; },
         [](const CMemletData& r) { return r.m_nMouseHideCtl == 0; }},
        {"pick-bar colour", [](CMemletWin& w) { w.m_nColor = 1; },
         [](const CMemletData& r) { return r.m_nColor == 1; }},
        {"pick-bar side", [](CMemletWin& w) { w.m_nPickPos = 3; },
         [](const CMemletData& r) { return r.m_nPickPos == 3; }},
        {"background colour",
         [](CMemletWin& w) {
             w.m_nBkColor = 4;
             w.UpdateEditLook();
         },
         [](const CMemletData& r) { return r.m_nBkColor == 4; }},
        {"text colour", [](CMemletWin& w) { w.m_nTxColor = 3; },
         [](const CMemletData& r) { return r.m_nTxColor == 3; }},
        {"gradation",
         [](CMemletWin& w) {
             w.m_nGraFlg = 1;
             w.UpdateEditLook();
         },
         [](const CMemletData& r) { return r.m_nGraFlg == 1; }},
        {"gradation pattern",
         [](CMemletWin& w) {
             w.m_nGraPtn = 2;
             w.UpdateEditLook();
         },
         [](const CMemletData& r) { return r.m_nGraPtn == 2; }},
        {"font",
         [](CMemletWin& w) {
             LOGFONTA lf = w.getLogFont();
             lf.lfHeight = -20;
             lf.lfWeight = 400;
             lf.lfItalic = 0;
             strcpy(lf.lfFaceName, "Arial");
             w.setFont(lf);
         },
         [](const CMemletData& r) {
             const LOGFONTA& lf = r.m_logFont;
             return lf.lfHeight == -20 && lf.lfWeight == 400 && lf.lfItalic == 0 &&
                    std::string(lf.lfFaceName) == "Arial";
         }},
        {"size frame", [](CMemletWin& w) { w.setFrame(0); },
         [](const CMemletData& r) { return r.m_nFrame == 0; }},
        {"leader line off", [](CMemletWin& w) { w.DestroyArrowWin(); },
         [](const CMemletData& r) { return r.m_arrow.m_nArwFlag == 0; }},
        // The line's window holds the points while the user drags its ends.
        {"leader line dragged",
         [](CMemletWin& w) {
             // Without a line window nothing changes, and the check below then reports the case
             // instead of the test crashing.
             if (!w.m_pArrowWin)
                 return;
             w.m_pArrowWin->m_arrow.m_nStartX = -40;
             w.m_pArrowWin->m_arrow.m_nStartY = -60;
             w.m_pArrowWin->m_arrow.m_nEndX = 77;
             w.m_pArrowWin->m_arrow.m_nEndY = 88;
         },
         [](const CMemletData& r) {
             const CArrowData& a = r.m_arrow;
             return a.m_nArwFlag == 1 && a.m_nStartX == -40 && a.m_nStartY == -60 && a.m_nEndX == 77 &&
                    a.m_nEndY == 88;
         }},
        {"leader line width",
         [](CMemletWin& w) {
             w.m_nArLineWidth = 3;
             w.setArrowWidth();
         },
         [](const CMemletData& r) { return r.m_nArLineWidth == 3; }},
        {"reservation",
         [](CMemletWin& w) {
             w.m_reserve.m_nKind = 3;
             w.m_reserve.m_nDue = 0;
         },
         [](const CMemletData& r) { return r.m_reserve.m_nKind == 3 && r.m_reserve.m_nDue == 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        CMemletData r = FullRecord();
        r.m_rectWin = {300, 300, 500, 360};
        r.m_rectTarget = kTargetRect;
        // The record must not already hold the target value; otherwise the case would pass without
        // any copy back.
        ASSERT_FALSE(c.copied(r));
        CMemletWin* win = Attach(r);
        ASSERT_TRUE(win);
        c.change(*win);
        r.EndMemlet();
        // The record drops its window pointer when it closes.
        ASSERT_EQ(nullptr, r.m_pMemletWin);
        EXPECT_TRUE(c.copied(r));
    }
}

TEST_F(AttachTest, LiveTextOver4000BytesReachesTheRecordCutOnACharacterBoundary) {
    struct Case {
        std::wstring live;
        std::string expected;
    } cases[] = {
        {std::wstring(3999, L'a') + L"あいう", std::string(3999, 'a')},
        {std::wstring(3998, L'a') + L"あいう", std::string(3998, 'a') + "あ"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected.size());
        CMemletData r = Stored(RECT{300, 300, 500, 360});
        CMemletWin* win = Attach(r);
        ASSERT_TRUE(win);
        // Typing stops at the limit; a text set on the control does not.
        SendMessageW(win->m_editMemlet.m_hWnd, WM_SETTEXT, 0, (LPARAM)c.live.c_str());
        // Confirms that the live text really exceeds the limit, so the cut is actually exercised.
        ASSERT_GT(win->getText().size(), 4000u);
        std::string live;
        // Reading from an open note takes the live text with the same cut that EndMemlet applies.
        r.GetText(&live);
        EXPECT_EQ(c.expected, live);
        r.EndMemlet();
        EXPECT_EQ(c.expected, r.m_strText);
    }
}

TEST_F(AttachTest, CopiesForADuplicateAndForTheExportCache) {
    CMemletData r = Stored(RECT{100, 100, 300, 160});
    r.m_reserve.m_nKind = 2;
    r.m_reserve.m_nDue = 1;
    CMemletWin* win = Attach(r);
    ASSERT_TRUE(win);
    HWND h = win->m_hWnd;
    // The typed 'x' exists only in the window, so copies that show "x" have read the live state.
    SendMessageW(win->m_editMemlet.m_hWnd, WM_CHAR, L'x', 1);

    CMemletData duplicate = r;
    // A duplicate of an open note is shifted by 5 px ({100,100} becomes {105,105}) and detached.
    // Its reservation kind is cleared while its due flag is kept.
    duplicate.CopyWindow();
    EXPECT_EQ((RECT{105, 105, 305, 165}), duplicate.m_rectWin);
    EXPECT_EQ("x", duplicate.m_strText);  // the live state
    EXPECT_EQ(0, duplicate.m_bAttached);
    EXPECT_EQ(nullptr, duplicate.m_pMemletWin);
    EXPECT_EQ(0, duplicate.m_reserve.m_nKind);
    EXPECT_EQ(1, duplicate.m_reserve.m_nDue);

    CMemletData exported = r;
    // The export copy keeps the rect and the reservation kind but clears the due flag. Like the
    // duplicate, it is detached.
    exported.CopyWindowForExport();
    EXPECT_EQ((RECT{100, 100, 300, 160}), exported.m_rectWin);
    EXPECT_EQ("x", exported.m_strText);
    EXPECT_EQ(0, exported.m_bAttached);
    EXPECT_EQ(nullptr, exported.m_pMemletWin);
    EXPECT_EQ(2, exported.m_reserve.m_nKind);
    EXPECT_EQ(0, exported.m_reserve.m_nDue);

    // The source keeps its window.
    EXPECT_EQ(1, r.m_bAttached);
    EXPECT_EQ(win, r.m_pMemletWin);
    EXPECT_TRUE(IsWindow(h));
    EXPECT_EQ((RECT{100, 100, 300, 160}), WindowRect(h));
    EXPECT_EQ(2, r.m_reserve.m_nKind);
    EXPECT_EQ(1, r.m_reserve.m_nDue);

    // Copies of a detached note keep their rect.
    CMemletData closed = Stored(RECT{100, 100, 300, 160});
    closed.m_reserve.m_nKind = 2;
    closed.m_reserve.m_nDue = 1;
    CMemletData closedDuplicate = closed, closedExport = closed;
    closedDuplicate.CopyWindow();
    closedExport.CopyWindowForExport();
    EXPECT_EQ(closed.m_rectWin, closedDuplicate.m_rectWin);
    EXPECT_EQ(closed.m_rectWin, closedExport.m_rectWin);
    EXPECT_EQ(0, closedDuplicate.m_reserve.m_nKind);
    EXPECT_EQ(1, closedDuplicate.m_reserve.m_nDue);
    EXPECT_EQ(2, closedExport.m_reserve.m_nKind);
    EXPECT_EQ(0, closedExport.m_reserve.m_nDue);
}

TEST_F(AttachTest, SyncWindowDataKeepsTheRecordAttached) {
    CMemletData r = Stored(RECT{300, 300, 500, 360});
    CMemletWin* win = Attach(r);
    ASSERT_TRUE(win);
    HWND h = win->m_hWnd;
    SendMessageW(win->m_editMemlet.m_hWnd, WM_CHAR, L'y', 1);
    MoveWindow(h, 310, 320, 220, 70, TRUE);
    // Copies the text and the rect, {310, 320} plus 220 x 70 giving {310, 320, 530, 390}, while
    // leaving the window open and the record not marked dirty.
    r.SyncWindowData();
    EXPECT_EQ("y", r.m_strText);
    EXPECT_EQ((RECT{310, 320, 530, 390}), r.m_rectWin);
    EXPECT_EQ(1, r.m_bAttached);
    EXPECT_EQ(win, r.m_pMemletWin);
    EXPECT_TRUE(IsWindow(h));
    EXPECT_EQ(0, r.m_bDirty);

    CMemletData closed = Stored(RECT{1, 2, 3, 4});
    closed.m_strText = "保存";
    // Without a window, the sync keeps the record as it was.
    closed.SyncWindowData();
    EXPECT_EQ("保存", closed.m_strText);
    EXPECT_EQ((RECT{1, 2, 3, 4}), closed.m_rectWin);
}

TEST_F(AttachTest, TextOfAClosedAndAnOpenNote) {
    CMemletData r = Stored(RECT{300, 300, 500, 360});
    // Called with null on a closed note, and later on an open one; the test only requires it to
    // return.
    r.GetText(nullptr);
    r.SetText("閉じた");
    EXPECT_EQ("閉じた", r.m_strText);
    std::string out = "before";
    r.GetText(&out);
    EXPECT_EQ("閉じた", out);

    CMemletWin* win = Attach(r);
    ASSERT_TRUE(win);
    EXPECT_EQ("閉じた", win->getText());
    // On an open note the text goes to the window only. The record's copy changes when the
    // window's state is copied back.
    r.SetText("開いた");
    EXPECT_EQ("開いた", win->getText());
    EXPECT_EQ("閉じた", r.m_strText);  // until the window's state is copied back
    r.GetText(&out);
    EXPECT_EQ("開いた", out);
    r.GetText(nullptr);
    r.EndMemlet();
    EXPECT_EQ("開いた", r.m_strText);
}

TEST_F(AttachTest, CentringOnTheTargetAndOnItsMonitor) {
    // An odd size, so that halving it truncates.
    CMemletData r = Stored(RECT{300, 300, 501, 361});  // 201 x 61
    CMemletWin* win = Attach(r);
    ASSERT_TRUE(win);
    HWND h = win->m_hWnd;
    // The target becomes {-200, -150, 101, 51}, making its centre (-99/2, -99/2).
    SetWindowPos(m_target.m_hWnd, nullptr, -200, -150, 301, 201, SWP_NOZORDER | SWP_NOACTIVATE);
    ASSERT_EQ((RECT{-200, -150, 101, 51}), WindowRect(m_target.m_hWnd));
    // The follow step may move the note with its target: wait for it.
    ASSERT_TRUE(PumpUntil([&] { return win->m_rectTarget == WindowRect(m_target.m_hWnd); }));
    RECT before = WindowRect(h);

    // Detached, without a window, or with its target gone: nothing moves.
    HWND gone = CreateWindowExW(0, L"Static", L"", 0, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    DestroyWindow(gone);
    // Three copies, each unable to centre for a different reason. Each must leave the shown window
    // where it was.
    CMemletData detached = r, windowless = r, orphan = r;
    detached.m_bAttached = 0;
    windowless.m_pMemletWin = nullptr;
    orphan.m_hWndTarget = gone;
    for (CMemletData* c : {&detached, &windowless, &orphan}) {
        c->CenterOnTarget();
        c->CenterOnMonitor();
        EXPECT_EQ(before, WindowRect(h));
    }

    // Centres (-49.5, -49.5) truncate toward zero; so do the halves of 201 x 61.
    r.CenterOnTarget();
    // The centre (-49, -49) minus the halves (100, 30) gives (-149, -79). Adding the full 201 x 61
    // gives (52, -18).
    EXPECT_EQ((RECT{-149, -79, 52, -18}), WindowRect(h));

    RECT t = WindowRect(m_target.m_hWnd);
    RECT work = WorkAreaOf(MonitorFromRect(&t, MONITOR_DEFAULTTONEAREST));
    POINT centre{(work.left + work.right) / 2, (work.top + work.bottom) / 2};
    r.CenterOnMonitor();
    // The 201 x 61 size is kept: 100 and 30 before the centre, 101 and 31 after it.
    EXPECT_EQ((RECT{centre.x - 100, centre.y - 30, centre.x + 101, centre.y + 31}), WindowRect(h));
}

// Rects from a file may lie anywhere an int reaches; the system keeps a
// window within 16-bit coordinates.
TEST_F(AttachTest, RectsNearTheIntLimitsPlaceTheNoteWithoutOverflow) {
    struct Case {
        RECT stored, target;
        // Multiplying by side turns both directions into one check: the coordinate lies past 30000
        // in that direction.
        int side;  // 1: far right and down, -1: far left and up
    } cases[] = {
        {{INT_MAX - 200, INT_MAX - 60, INT_MAX, INT_MAX}, {}, 1},
        {{INT_MIN, INT_MIN, INT_MIN + 200, INT_MIN + 60}, {}, -1},
        // The target moved by more than an int holds since the note was seen.
        {{300, 300, 500, 360}, {INT_MIN, INT_MIN, INT_MIN + 600, INT_MIN + 400}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        CMemletData r = Stored(c.stored);
        // An empty target rect in the first two cases. In the third, the gap between the stored
        // and the current target rect does not fit in an int.
        r.m_rectTarget = c.target;
        CMemletWin* win = Attach(r);
        ASSERT_TRUE(win);
        RECT w = WindowRect(win->m_hWnd);
        EXPECT_EQ(200, w.right - w.left) << w;
        EXPECT_EQ(60, w.bottom - w.top) << w;
        EXPECT_GT(c.side * w.left, 30000) << w;
        EXPECT_GT(c.side * w.top, 30000) << w;
        r.EndMemlet();
        // The record takes the rect the window actually got, not the extreme stored one.
        EXPECT_EQ(w, r.m_rectWin);
    }
}

// The tracking step with real windows: the desktop entry and the target.
TEST_F(AttachTest, FindMatchOpensAndClosesTheNotes) {
    CWinInf desktop;
    desktop.m_hWnd = GetDesktopWindow();
    desktop.m_strTitle = desktop.m_strProcessName = desktop.m_strPath = "DESKTOP";
    CWinInf target;
    target.m_hWnd = m_target.m_hWnd;
    target.m_strTitle = "付箋の貼り先";
    target.m_strProcessName = "APP.EXE";
    target.m_strPath = "C:\\APP.EXE";
    // The desktop entry and the fixture's target, as FindMatch receives them.
    std::vector<CWinInf> list{desktop, target};

    CMemletData onDesktop;
    onDesktop.m_strExeName = onDesktop.m_strTitle = onDesktop.m_strExePath = "DESKTOP";
    CMemletData onTarget = Stored(RECT{300, 300, 500, 360});
    onTarget.m_strExeName = "APP.EXE";
    onTarget.m_strTitle = "付箋の貼り先";
    // An access date older than `before`, so a stamp at close shows.
    onTarget.m_tAcsDate = 1000;
    onDesktop.FindMatch(list);
    onTarget.FindMatch(list);
    ASSERT_TRUE(onDesktop.m_pMemletWin && onTarget.m_pMemletWin);
    EXPECT_EQ(GetDesktopWindow(), onDesktop.m_hWndTarget);
    EXPECT_EQ(1, onDesktop.m_pMemletWin->m_bDesktop);
    EXPECT_EQ(m_target.m_hWnd, onTarget.m_hWndTarget);
    EXPECT_EQ(0, onTarget.m_pMemletWin->m_bDesktop);
    // The path comes from the matching window entry.
    EXPECT_EQ("C:\\APP.EXE", onTarget.m_strExePath);

    // The title changes: the note closes; it comes back where it was.
    HWND first = onTarget.m_pMemletWin->m_hWnd;
    // Moves the note so that reattaching shows the copied-back rect.
    MoveWindow(first, 320, 330, 200, 60, TRUE);
    // With a changed title, the entry no longer matches this note.
    list[1].m_strTitle = "別の題";
    // A lower bound for the stamp applied when the note closes.
    int64_t before = _time64(nullptr);
    onDesktop.FindMatch(list);
    onTarget.FindMatch(list);
    EXPECT_EQ(1, onDesktop.m_bAttached);
    EXPECT_EQ(0, onTarget.m_bAttached);
    EXPECT_FALSE(IsWindow(first));
    EXPECT_EQ(1, onTarget.m_bDirty);
    EXPECT_GE(onTarget.m_tAcsDate, before);
    // With the title restored, the note reopens at the rect it had when it closed.
    list[1].m_strTitle = "付箋の貼り先";
    onTarget.FindMatch(list);
    ASSERT_TRUE(onTarget.m_pMemletWin);
    EXPECT_EQ((RECT{320, 330, 520, 390}), WindowRect(onTarget.m_pMemletWin->m_hWnd));

    // The desktop note has no owner among the test's windows.
    list.erase(list.begin());
    HWND desktopNote = onDesktop.m_pMemletWin->m_hWnd;
    onDesktop.FindMatch(list);
    EXPECT_EQ(0, onDesktop.m_bAttached);
    EXPECT_FALSE(IsWindow(desktopNote));
}

}  // namespace
