// The search panel in the main window, which makes it at start-up: check box
// 1162 shows, places and hides it; Esc, the close box and OK hide it and
// untick the box; hiding the main window hides it too; a drag of its caption
// moves the main window, and it follows.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/TesselinDlg.h"
#include "framework/CurrentFolder.h"
#include "framework/MessageBox.h"
#include "framework/TestWindows.h"
#include "note/Mouse.h"
#include "panel/ControlDlgTestAccess.h"
#include "panel/PanelFixture.h"
#include "platform/WindowRects.h"
#include "res/resource.h"
#include "search/SearchControls.h"
#include "storage/StorageTestFiles.h"

namespace {

// Texts of the message boxes the code tried to show. RecordBox answers IDOK to each one so no test
// blocks, and TearDown fails if any appeared.
std::vector<std::string> g_boxes;

int RecordBox(const std::string& text, UINT) {
    g_boxes.push_back(text);
    return IDOK;
}

class SerchPanelTest : public testing::Test {
protected:
    void SetUp() override {
        g_boxes.clear();
        SetMessageBoxHook(RecordBox);
        // The current folder is set to the empty temp folder before the main window is created,
        // and it is restored only after that window is gone.
        m_current.emplace(m_folder.Path());
        m_main = std::make_unique<CTesselinDlg>();
        ASSERT_TRUE(m_main->Create(nullptr));
        m_main->ShowMainWindow(1);
        // The main window is put at a known place without being resized. PumpFor lets the show and
        // the move be handled before any test reads positions.
        SetWindowPos(m_main->m_hWnd, HWND_TOP, 300, 260, 0, 0, SWP_NOSIZE);
        PumpFor(100);
    }
    void TearDown() override {
        if (m_main && m_main->IsWindow())
            m_main->DestroyWindow();
        m_main.reset();
        m_current.reset();
        SetMessageBoxHook(nullptr);
        // This check runs last, so boxes raised while the window was being destroyed are counted
        // too.
        EXPECT_TRUE(g_boxes.empty()) << "first box: " << (g_boxes.empty() ? "" : g_boxes[0]);
    }

    CSerchDlg& Search() { return m_main->m_SerchDlg; }
    SearchControls C() { return SearchControls(Search()); }
    CControlDlg& Panel() { return m_main->m_ControlDlg; }
    HWND Check() const { return m_main->GetDlgItem(IDC_CHECK_SERCHPANEL); }
    bool Ticked() const { return IsDlgButtonChecked(m_main->m_hWnd, IDC_CHECK_SERCHPANEL) == BST_CHECKED; }
    // BM_CLICK is sent synchronously. The pump then handles whatever that click posted before the
    // test checks the result.
    void ClickCheck() {
        SendMessageW(Check(), BM_CLICK, 0, 0);
        PumpPending();
    }
    // Where the main window puts the panel: its left edge and width, the
    // bottom 140 pixels below the main window's visible top.
    RECT Expected() const {
        RECT f, w;
        GetWindowRects(m_main->m_hWnd, f, w);
        RECT s = m_main->m_SerchDlg.GetWindowRect();
        // The height is taken from the panel as it stands, so placing the panel must never resize
        // it.
        int h = s.bottom - s.top;
        // For example, with f.top 260, w.top 258 and a panel 300 high, y = 520 - 258 + 140 - 300 =
        // 102, and the bottom is at 402.
        int y = 2 * f.top - w.top + 140 - h;
        return RECT{w.left, y, w.right, y + h};
    }
    // A search that set the listener, with nothing found in the empty list.
    void SearchOnce() {
        // The title box is ticked and given text, so the search really runs. Running it registers
        // the search window as the panel's refresh listener, which the asserts below confirm.
        C().Tick(IDC_CHECK_SERCH_TITLE);
        C().Type(IDC_EDIT_SERCH_TITLE, "題");
        C().Search();
        ASSERT_EQ(1, Fields(Panel()).m_bRefreshListener);
        ASSERT_EQ(Search().m_hWnd, Fields(Panel()).m_hWndRefreshListener);
    }
    // All three listener fields must be reset, not only the flag.
    bool ListenerCleared() {
        return Fields(Panel()).m_bRefreshListener == 0 && Fields(Panel()).m_nRefreshMessage == 0 &&
               Fields(Panel()).m_hWndRefreshListener == nullptr;
    }

    TempFolder m_folder;
    std::optional<CCurrentFolder> m_current;
    std::unique_ptr<CTesselinDlg> m_main;
};

TEST_F(SerchPanelTest, TheCheckBoxShowsPlacesAndHidesThePanel) {
    ASSERT_TRUE(IsWindowEnabled(Check()));
    EXPECT_FALSE(Search().IsWindowVisible());
    // The panel is owned by the main window, which is why hiding the main window hides it too.
    EXPECT_EQ(GetWindow(Search().m_hWnd, GW_OWNER), m_main->m_hWnd);
    const RECT before = Search().GetWindowRect();

    ClickCheck();
    EXPECT_TRUE(Search().IsWindowVisible());
    // m_nSerchCheck mirrors the tick of check box 1162.
    EXPECT_EQ(1, m_main->m_nSerchCheck);
    EXPECT_EQ(Expected(), Search().GetWindowRect());
    EXPECT_EQ(before.bottom - before.top, Search().GetWindowRect().bottom - Search().GetWindowRect().top);
    // On first show the empty list reports that nothing matched, and the days field holds its
    // default of 90.
    EXPECT_EQ("該当データなし", C().Label());
    EXPECT_EQ("90", C().Text(IDC_EDIT_SERCH_DAYS));

    SearchOnce();
    // The second click hides the panel and also drops the listener that the search set.
    ClickCheck();
    EXPECT_FALSE(Search().IsWindowVisible());
    EXPECT_EQ(0, m_main->m_nSerchCheck);
    EXPECT_TRUE(ListenerCleared());
}

TEST_F(SerchPanelTest, EscTheCloseBoxAndOkHideItAndUntickTheBox) {
    struct Way {
        const char* name;
        void (*close)(CSerchDlg&);
    };
    const Way ways[] = {
        {"Esc", [](CSerchDlg& d) { SearchControls(d).Key(IDC_EDIT_SERCH_TITLE, VK_ESCAPE); }},
        {"close box", [](CSerchDlg& d) { d.Send(WM_SYSCOMMAND, SC_CLOSE); }},
        {"OK", [](CSerchDlg& d) { d.Send(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED)); }},
    };
    // Every way runs on the same panel. Each pass starts with ClickCheck, and that shows the panel
    // only because the previous way unticked the box.
    for (const Way& way : ways) {
        ClickCheck();
        ASSERT_TRUE(Search().IsWindowVisible()) << way.name;
        SearchOnce();
        way.close(Search());
        PumpPending();
        EXPECT_FALSE(Search().IsWindowVisible()) << way.name;
        EXPECT_FALSE(Ticked()) << way.name;
        EXPECT_EQ(0, m_main->m_nSerchCheck) << way.name;
        EXPECT_TRUE(ListenerCleared()) << way.name;
        // Closing only hides the panel; its window lives on for the next show.
        EXPECT_TRUE(Search().IsWindow()) << way.name;
    }
}

TEST_F(SerchPanelTest, HidingTheMainWindowHidesItButKeepsTheListener) {
    ClickCheck();
    SearchOnce();
    m_main->ShowMainWindow(0);
    EXPECT_FALSE(Search().IsWindowVisible());
    EXPECT_FALSE(Ticked());
    EXPECT_EQ(0, m_main->m_nSerchCheck);
    // Unlike the panel's own closing, hiding the main window leaves m_bRefreshListener at 1.
    EXPECT_EQ(1, Fields(Panel()).m_bRefreshListener);
}

TEST_F(SerchPanelTest, AShowAgainKeepsWhatWasTypedAndPutsTheDaysBackAt90) {
    ClickCheck();
    C().Tick(IDC_CHECK_SERCH_BODY);
    C().Type(IDC_EDIT_SERCH_BODY, "打ちかけ");
    C().Tick(IDC_CHECK_SERCH_LASTREF);
    // The 400 typed here is overwritten on the next show, while the body text and both ticks
    // survive.
    C().Type(IDC_EDIT_SERCH_DAYS, "400");
    ClickCheck();
    ClickCheck();
    EXPECT_TRUE(Search().IsWindowVisible());
    EXPECT_EQ("打ちかけ", C().Text(IDC_EDIT_SERCH_BODY));
    EXPECT_TRUE(C().Ticked(IDC_CHECK_SERCH_BODY));
    EXPECT_TRUE(C().Ticked(IDC_CHECK_SERCH_LASTREF));
    EXPECT_EQ("90", C().Text(IDC_EDIT_SERCH_DAYS));
}

TEST_F(SerchPanelTest, ItFollowsTheMainWindowShownOrNot) {
    ClickCheck();
    SetWindowPos(m_main->m_hWnd, nullptr, 360, 300, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    EXPECT_EQ(Expected(), Search().GetWindowRect());
    ClickCheck();
    // The main window moves while the panel is hidden, and the panel is still placed under it,
    // unseen.
    SetWindowPos(m_main->m_hWnd, nullptr, 320, 280, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    EXPECT_EQ(Expected(), Search().GetWindowRect());
    EXPECT_FALSE(Search().IsWindowVisible());
}

TEST_F(SerchPanelTest, ADragOfItsCaptionMovesTheMainWindow) {
    ClickCheck();
    // The panel is brought to the front so the synthetic drag goes to it.
    SetForegroundWindow(Search().m_hWnd);
    PumpFor(100);
    const RECT main = m_main->GetWindowRect();
    const RECT panel = Search().GetWindowRect();
    // The point is 80 pixels in from the left, halfway down the caption bar and below the fixed
    // frame.
    POINT from{panel.left + 80, panel.top + GetSystemMetrics(SM_CYFIXEDFRAME) + GetSystemMetrics(SM_CYCAPTION) / 2};
    // The point must hit the caption first, or the drag would not move the window at all.
    ASSERT_EQ(HTCAPTION, Search().Send(WM_NCHITTEST, 0, MAKELPARAM(from.x, from.y)));
    StartDrag(from, POINT{from.x + 60, from.y + 40});
    EXPECT_TRUE(PumpUntil([&] { return m_main->GetWindowRect().left != main.left; }));
    PumpFor(400);
    // Right and down as the mouse went (under Wine further: docs/wine.md),
    // with the panel placed over it again.
    const RECT moved = m_main->GetWindowRect();
    EXPECT_GE(moved.left, main.left + 60);
    EXPECT_GE(moved.top, main.top + 40);
    // The drag was 60 right and 40 down, a 3:2 ratio. So a move of 90 right and 60 down passes,
    // since 60 * 3 / 2 = 90.
    EXPECT_EQ(moved.left - main.left, (moved.top - main.top) * 3 / 2);
    EXPECT_EQ(Expected(), Search().GetWindowRect());

    // Released: neither window goes on following the mouse.
    const RECT after = Search().GetWindowRect();
    // The mouse moves away after the release; if either window still tracked it, the rectangles
    // below would change.
    MoveMouse(kAway);
    PumpFor(300);
    EXPECT_EQ(moved, m_main->GetWindowRect());
    EXPECT_EQ(after, Search().GetWindowRect());
    EXPECT_TRUE(Search().IsWindowVisible());
}

}  // namespace
