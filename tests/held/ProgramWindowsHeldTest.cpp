// What the program's own windows hold of what Windows limits a process to:
// GDI objects, windows and the other USER objects (menus, hooks, icons and
// cursors), of 10,000 each by default, and kernel handles, each of which
// keeps its object (an ended program's process, a file, a folder) alive in
// the system. The main window with its panel and search panel, every dialog
// a user opens from the icon's menu, the panel and a note's menu, the two
// real popup menus, the tracking tick and the saves are worked as the user
// and the timers work them, twice: the first round fills what fills once; in
// the second, no step may leave anything behind. A window that kept one
// object at each paint, a tick that kept one process handle for each
// program, or a dialog that kept one hook each time it opens would end weeks
// in the tray at a limit, where from then on nothing more can be made.
#include <gtest/gtest.h>

#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/AboutDlg.h"
#include "app/TesselinDlg.h"
#include "framework/CurrentFolder.h"
#include "framework/FileDialog.h"
#include "framework/FontDialogFace.h"
#include "framework/MFCButton.h"
#include "framework/MessageBox.h"
#include "framework/ModalScript.h"
#include "framework/ProcessObjects.h"
#include "framework/Text.h"
#include "framework/TestWindows.h"
#include "match/MatchFixture.h"
#include "note/MemletWin.h"
#include "note/Mouse.h"
#include "notemenu/Steps.h"
#include "panel/ControlDlgTestAccess.h"
#include "panel/PanelFixture.h"
#include "panel/PanelTimers.h"
#include "res/resource.h"
#include "search/SearchControls.h"
#include "storage/MemletDataStore.h"
#include "storage/StorageTestFiles.h"
#include "text/ShownTip.h"

namespace {

const char kWindowSelCaption[] = "ウィンドウ選択";
const char kColorCaption[] = "付箋色＆引出し線設定";
const char kTransCaption[] = "透明度の設定";

// The notes of the test, by their texts: on the first target, on the
// second, on no window there is (closed), and on the desktop.
const char kOnFirst[] = "一枚目の付箋";
const char kOnSecond[] = "二枚目の付箋";
const char kClosed[] = "閉じた付箋";
const char kOnDesktop[] = "デスクトップの付箋";
// The desktop note's text while a step has changed it.
const char kTyped[] = "書き換えた付箋";

// A point on no window of the test's: the main window stands at the bottom
// right, the targets and the notes at the top left.
constexpr POINT kOffEveryWindow{1275, 4};

std::wstring g_cacheFile;

// A box the test does not open itself is a failure of the step it came in.
int UnexpectedBox(const std::string& text, UINT) {
    ADD_FAILURE() << "a box: " << text;
    return IDNO;
}

// The export cache's save dialog and the import cache's open dialog give
// one file of the test's folder: the import opens what the export wrote.
bool GiveCacheFile(const CFileDialogArgs&, std::wstring& path) {
    path = g_cacheFile;
    return true;
}

// What waits to be painted, painted now.
void PaintNow(HWND hwnd) { RedrawWindow(hwnd, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN); }

struct Step {
    std::string name;
    std::function<void()> run;
};

struct Row {
    const char* name;
    std::vector<Step> steps;
};

class ProgramWindowsHeld : public PanelTest {
protected:
    ProgramWindowsHeld() { m_openInSetUp = false; }

    void SetUp() override {
        GetCursorPos(&m_cursorBefore);
        PanelTest::SetUp();
        SetMessageBoxHook(UnexpectedBox);
        SetFileDialogHook(GiveCacheFile);
        g_cacheFile = m_folder.File(L"書き出し.qvx");
        ASSERT_NO_FATAL_FAILURE(MakeTargets());
        m_current.emplace(m_folder.Path());
        m_main = std::make_unique<CTesselinDlg>();
        ASSERT_TRUE(m_main->Create(nullptr));
        // The tracking ticks come from the test, so that nothing changes
        // while a count is taken.
        ::KillTimer(Panel().m_hWnd, kTimerTracking);
        TickMain();
        ASSERT_NO_FATAL_FAILURE(MakeNotes());
        ShowMain();
    }

    void TearDown() override {
        if (m_main) {
            for (CMemletData& d : Fields(Panel()).m_MemletList)
                d.EndMemlet();
            if (m_main->IsWindow())
                m_main->DestroyWindow();
            m_main.reset();
        }
        m_current.reset();
        SetFileDialogHook(nullptr);
        PanelTest::TearDown();
        // The cursor back where it was: with it left in the screen's top
        // right corner, the icon's menu that the end-to-end tests open next
        // took no keys in two runs of three.
        EXPECT_TRUE(PlaceCursor(m_cursorBefore));
    }

    // Two windows of another program, the first with children a child
    // condition can name.
    void MakeTargets() {
        m_first = Target("保持の的", 20, 20, 420, 320);
        ASSERT_TRUE(m_first);
        const struct {
            const char* text;
            const char* className;
            int id, y;
        } children[] = {
            {"了解", "Button", 101, 20}, {"本文の欄", "Edit", 102, 60}, {"見出し", "Static", 103, 100}};
        for (const auto& c : children) {
            TargetArgs child{
                .title = c.text, .className = c.className, .x = 20, .y = c.y, .cx = 160, .cy = 28, .id = c.id};
            ASSERT_TRUE(Targets().AddChild(m_first, child)) << c.text;
        }
        m_second = Target("移動先の的", 460, 20, 360, 280);
        ASSERT_TRUE(m_second);
    }

    void MakeNotes() {
        auto note = [](CMemletData d, const char* text, RECT r) {
            d.m_strText = text;
            d.m_rectWin = r;
            return d;
        };
        CMemletData desktop;
        desktop.m_strExeName = "DESKTOP";
        desktop.m_strExePath = "DESKTOP";
        desktop.m_strTitle = "DESKTOP";
        Panel().InsertMemlet(note(desktop, kOnDesktop, RECT{860, 40, 1060, 110}));
        Panel().InsertMemlet(note(NoteFor("もう無い窓"), kClosed, RECT{100, 400, 300, 460}));
        Panel().InsertMemlet(note(NoteFor("移動先の的"), kOnSecond, RECT{480, 160, 680, 220}));
        Panel().InsertMemlet(note(NoteFor("保持の的"), kOnFirst, RECT{220, 160, 420, 240}));
        TickMain();
        for (const char* open : {kOnFirst, kOnSecond, kOnDesktop})
            ASSERT_TRUE(NoteWin(open)) << open;
    }

    CControlDlg& Panel() { return m_main->m_ControlDlg; }

    // One tick of the main window's tracking timer, and what it set off.
    void TickMain() {
        TrackingTick(Panel());
        PumpPending();
    }

    CMemletData* Record(const char* text) {
        for (CMemletData& d : Fields(Panel()).m_MemletList)
            if (d.m_strText == text)
                return &d;
        return nullptr;
    }
    int RowOf(const char* text) {
        const CMemletData* d = Record(text);
        return d ? (int)(d - Fields(Panel()).m_MemletList.data()) : -1;
    }
    CMemletWin* NoteWin(const char* text) {
        CMemletData* d = Record(text);
        return d ? d->m_pMemletWin : nullptr;
    }

    // The note pasted last, open and without text, peeled off: without text
    // it goes without a question.
    void PeelOffNewest() {
        CMemletData& pasted = Fields(Panel()).m_MemletList.front();
        ASSERT_TRUE(pasted.m_pMemletWin) << "the pasted note did not open";
        ASSERT_EQ("", pasted.m_strText);
        PaintNow(pasted.m_pMemletWin->m_hWnd);
        Seen();
        SendMessageW(pasted.m_pMemletWin->m_hWnd, WM_COMMAND, ID_MENUITEM_DELETE, 0);
        PumpPending();
    }

    // A command of a note's menu, as the menu gives it once it has closed.
    void NoteCommand(const char* text, int id) {
        CMemletWin* win = NoteWin(text);
        ASSERT_TRUE(win) << text << " is not open";
        SendMessageW(win->m_hWnd, WM_COMMAND, id, 0);
        PumpPending();
    }

    // The main window as a double click on the icon shows it, painted.
    void ShowMain() {
        m_main->Send(WM_TRAYNOTIFY, 0, WM_LBUTTONDBLCLK);
        EXPECT_TRUE(PumpUntil([&] { return m_main->IsWindowVisible(); }));
        PaintNow(m_main->m_hWnd);
        PumpPending();
    }

    // What the process holds with the keyboard focus nowhere: under Wine a
    // caret holds a bitmap, and the caret goes with the focus.
    static HeldObjects Count() {
        SetFocus(nullptr);
        PumpPending();
        return HeldByThisProcess();
    }

    // The highest counts while something was open; scripts call it once
    // their dialog has drawn what it draws.
    void Seen() { m_seen = Most(m_seen, HeldByThisProcess()); }
    // A dialog opened by open(), painted, then worked and closed by script.
    void Dialog(const char* caption, std::function<void()> open, std::function<void(HWND)> script) {
        EXPECT_TRUE(OpenNested(caption, std::move(open), [&](HWND dlg) {
            PaintNow(dlg);
            Seen();
            script(dlg);
        })) << caption << " did not open";
    }

    // A window that runs its own loop (a box, the version box, the
    // system's font dialog), found by find() once open() has opened it:
    // worked, painted and counted, then closed by id. False when it did
    // not open.
    bool InItsLoop(std::function<HWND()> find, int id, std::function<void()> open,
                   std::function<void(HWND)> work = nullptr) {
        Watchdog watchdog;
        CSteps steps({[&] {
            HWND window = find();
            if (!window)
                return false;
            if (work)
                work(window);
            PaintNow(window);
            Seen();
            PostMessageW(window, WM_COMMAND, id, 0);
            return true;
        }});
        open();
        return steps.Done();
    }

    // The system's font dialog owned by owner, opened by open(): the first
    // face of its list chosen, then closed by id.
    void FontDialog(HWND owner, int id, std::function<void()> open) {
        EXPECT_TRUE(InItsLoop([=] { return OwnedDialog(owner); }, id, std::move(open),
                              [](HWND dlg) { ChooseOtherFace(dlg, ""); }))
            << "the font dialog did not open";
    }

    // A question in the system's real message box, raised by open() and
    // answered by id.
    void RealBox(const char* caption, int id, std::function<void()> open) {
        SetMessageBoxHook(nullptr);
        EXPECT_TRUE(InItsLoop([=] { return WindowWithCaption(caption); }, id, std::move(open)))
            << "no box \"" << caption << "\" opened";
        SetMessageBoxHook(UnexpectedBox);
    }

    // A real popup menu, opened by open(), worked through its own loop by
    // keys as the keyboard gives them: each batch once that many menu
    // windows are on the screen (a submenu is one more), counted first.
    struct MenuKeys {
        size_t menusOpen;
        std::vector<UINT> keys;
    };
    void WorkMenu(std::function<void()> open, std::vector<MenuKeys> batches) {
        Watchdog watchdog;
        std::vector<std::function<bool()>> steps;
        for (const MenuKeys& batch : batches)
            steps.push_back([this, batch] {
                std::vector<HWND> menus = OpenMenus();
                if (menus.size() != batch.menusOpen)
                    return false;
                for (HWND menu : menus)
                    PaintNow(menu);
                Seen();
                for (UINT vk : batch.keys)
                    PostMessageW(menus.front(), WM_KEYDOWN, vk, 0);
                return true;
            });
        CSteps script(std::move(steps));
        open();
        EXPECT_TRUE(PumpUntil([&] { return script.Done() && OpenMenus().empty(); })) << "the menu did not close";
        PumpPending();
    }

    // A note's menu as a right click on its pick bar opens it.
    void WorkNoteMenu(const char* text, std::vector<MenuKeys> batches) {
        CMemletWin* win = NoteWin(text);
        ASSERT_TRUE(win) << text << " is not open";
        HWND note = win->m_hWnd;
        WorkMenu([=] { PostMessageW(note, WM_RBUTTONUP, 0, MAKELPARAM(5, 5)); }, std::move(batches));
    }

    // Both files written by the icon's 手動保存; the notes it closed open
    // again at the next tick.
    void ManualSave() {
        m_main->Send(WM_COMMAND, ID_MENUITEM_SAVE);
        PumpPending();
        EXPECT_FALSE(m_main->m_WriteMsgDlg.IsWindowVisible());
        TickMain();
    }

    // The panel's buttons and the main window's, which paint themselves.
    std::vector<CMFCButton*> DrawnButtons() {
        std::vector<CMFCButton*> found;
        for (HWND parent : {m_main->m_hWnd, Panel().m_hWnd})
            for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
                if (auto* b = dynamic_cast<CMFCButton*>(CWnd::FromHandle(child)))
                    found.push_back(b);
        return found;
    }

    // The cursor on each enabled button until it shows the mouse over it,
    // then off every window until it no longer does: first with an open
    // note's row chosen, then with a closed note's, on the buttons that only
    // this one enables.
    void MouseAcrossButtons() {
        std::vector<CMFCButton*> buttons = DrawnButtons();
        EXPECT_GE(buttons.size(), 15u);
        std::vector<CMFCButton*> lit;
        for (const char* row : {kOnFirst, kClosed}) {
            Panel().SelectItem(RowOf(row));
            PaintNow(m_main->m_hWnd);
            for (CMFCButton* b : buttons) {
                if (!b->IsWindowVisible() || !b->IsWindowEnabled() || std::count(lit.begin(), lit.end(), b))
                    continue;
                lit.push_back(b);
                RECT r = b->GetWindowRect();
                POINT centre{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
                EXPECT_TRUE(HoldCursorUntil(centre, [&] { return b->IsHighlighted(); }))
                    << "the button \"" << b->GetText() << "\" at " << centre.x << "," << centre.y
                    << " did not light up";
                PaintNow(b->m_hWnd);
                Seen();
                EXPECT_TRUE(HoldCursorUntil(kOffEveryWindow, [&] { return !b->IsHighlighted(); }))
                    << "the button \"" << b->GetText() << "\" stayed lit";
                PaintNow(b->m_hWnd);
            }
        }
    }

    // The row of the first target in the list of running windows.
    static int FirstTargetRow(HWND dlg) {
        std::vector<std::string> titles = RowTexts(dlg, IDC_LIST_WINEX, 0);
        auto at = std::find(titles.begin(), titles.end(), "保持の的");
        EXPECT_NE(at, titles.end()) << "the target is not listed";
        return at == titles.end() ? -1 : (int)(at - titles.begin());
    }

    // The same work twice, its dialogs closed by OK, then by Cancel.
    static Row OkAndCancel(const char* name, const std::string& work, std::function<void(int close)> run) {
        return Row{name, {{work + ", OK", [=] { run(IDOK); }}, {work + ", Cancel", [=] { run(IDCANCEL); }}}};
    }

    // A cache from the icon's menu: shown, filled with every note by one
    // button and worked by others, cleared and hidden by Cancel; then shown
    // and hidden by its close box.
    template <class Cache>
    Row CacheRow(const char* name, const char* work, int command, Cache& cache, int fill, std::vector<int> then) {
        return Row{name,
                   {
                       {std::string(work) + ", cleared, hidden by Cancel",
                        [=, this, &cache] {
                            m_main->Send(WM_COMMAND, command);
                            EXPECT_TRUE(cache.IsWindowVisible());
                            PressButton(cache.m_hWnd, fill);
                            PaintNow(cache.m_hWnd);
                            Seen();
                            EXPECT_EQ(Fields(Panel()).m_MemletList.size(), cache.m_MemletList.size());
                            for (int id : then) {
                                PressButton(cache.m_hWnd, id);
                                PaintNow(cache.m_hWnd);
                            }
                            PressButton(cache.m_hWnd, IDC_BUTTON_CLEARDATA);
                            cache.Send(WM_COMMAND, IDCANCEL);
                            EXPECT_FALSE(cache.IsWindowVisible());
                        }},
                       {"shown, hidden by its close box",
                        [=, this, &cache] {
                            m_main->Send(WM_COMMAND, command);
                            PaintNow(cache.m_hWnd);
                            cache.Send(WM_SYSCOMMAND, SC_CLOSE);
                            PumpPending();
                            EXPECT_FALSE(cache.IsWindowVisible());
                        }},
                   }};
    }

    std::vector<Row> Rows();

    std::optional<CCurrentFolder> m_current;
    std::unique_ptr<CTesselinDlg> m_main;
    HWND m_first = nullptr;
    HWND m_second = nullptr;
    HeldObjects m_seen;
    POINT m_cursorBefore{};
};

std::vector<Row> ProgramWindowsHeld::Rows() {
    std::vector<Row> rows;

    rows.push_back({"main window and its panel",
                    {
                        {"the mouse across every button, with an open and a closed note's row chosen",
                         [&] { MouseAcrossButtons(); }},
                        {"every button given the focus, pressed and let go",
                         [&] {
                             for (CMFCButton* b : DrawnButtons()) {
                                 if (b->IsWindowVisible() && b->IsWindowEnabled())
                                     SetFocus(b->m_hWnd);
                                 b->Send(BM_SETSTATE, TRUE);
                                 PaintNow(b->m_hWnd);
                                 Seen();
                                 b->Send(BM_SETSTATE, FALSE);
                                 PaintNow(b->m_hWnd);
                             }
                         }},
                        {"the list's texts, then its titles",
                         [&] {
                             for (int id : {IDC_RADIO_TEXT, IDC_RADIO_TITLE}) {
                                 SendMessageW(Panel().GetDlgItem(id), BM_CLICK, 0, 0);
                                 PaintNow(Panel().m_hWnd);
                             }
                         }},
                        {"hidden by its close box, shown from the icon",
                         [&] {
                             m_main->Send(WM_SYSCOMMAND, SC_CLOSE);
                             PumpPending();
                             EXPECT_FALSE(m_main->IsWindowVisible());
                             ShowMain();
                         }},
                    }});

    auto search = [&](int close) {
        CSerchDlg& dlg = m_main->m_SerchDlg;
        SendMessageW(m_main->GetDlgItem(IDC_CHECK_SERCHPANEL), BM_CLICK, 0, 0);
        PumpPending();
        EXPECT_TRUE(dlg.IsWindowVisible());
        SearchControls c(dlg);
        c.Clear();
        c.Tick(IDC_CHECK_SERCH_TITLE);
        for (const char* title : {"保持の的", "どこにもない題"}) {
            c.Type(IDC_EDIT_SERCH_TITLE, title);
            c.Search();
            PaintNow(dlg.m_hWnd);
            Seen();
        }
        if (close == IDOK)
            dlg.Send(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED));
        else
            dlg.Send(WM_SYSCOMMAND, SC_CLOSE);
        PumpPending();
        EXPECT_FALSE(dlg.IsWindowVisible());
    };
    rows.push_back({"search panel",
                    {
                        {"a search found, one not, closed by OK", [=, this] { search(IDOK); }},
                        {"a search found, one not, closed by its close box", [=, this] { search(IDCANCEL); }},
                    }});

    // The panel's buttons. A preset made from a running window (its picture,
    // a child framed in it): the running windows and the preset closed by
    // inner, the list of presets by outer.
    auto presets = [&](int inner, int outer) {
        Dialog(kPreSetListCaption, [&] { PressButton(Panel().m_hWnd, IDC_BUTTON_PRESET); }, [&](HWND list) {
            Dialog(kPreSetCaption, [&] { PressButton(list, IDC_BUTTON_PRESETADD); }, [&](HWND preset) {
                Dialog(kWinExSelCaption, [&] { PressButton(preset, IDC_BUTTON_RUNNINGWINDOW); }, [&](HWND running) {
                    ClickRow(running, IDC_LIST_WINEX, FirstTargetRow(running));
                    ClickRow(running, IDC_LIST_CHILD, 0);
                    Seen();
                    PressButton(running, inner);
                });
                PressButton(preset, inner);
            });
            PressButton(list, outer);
        });
    };
    rows.push_back({"presets",
                    {
                        {"made from a running window, OK; the list cancelled", [=, this] { presets(IDOK, IDCANCEL); }},
                        {"made from a running window, cancelled; the list OK", [=, this] { presets(IDCANCEL, IDOK); }},
                    }});

    auto initialValues = [&](int close) {
        Dialog("付箋初期値", [&] { PressButton(Panel().m_hWnd, IDC_BUTTON_INITIALMEMLET); }, [&](HWND dlg) {
            Dialog(kColorCaption, [&] { PressButton(dlg, IDC_BUTTON_INI_COLOR); }, [&](HWND c) {
                PressButton(c, IDC_RADIO_PICK_GREEN);
                PressButton(c, IDC_RADIO_BK_BLUE);
                PressButton(c, close);
            });
            Dialog(kTransCaption, [&] { PressButton(dlg, IDC_BUTTON_INI_TRANS); }, [&](HWND c) {
                SetDlgItemTextW(c, IDC_EDIT_PERCENT, L"80");
                PressButton(c, close);
            });
            Dialog("付箋初期サイズ設定", [&] { PressButton(dlg, IDC_BUTTON_INI_SIZE); }, [&](HWND c) {
                SetDlgItemTextW(c, IDC_EDIT_INISIZE_HEIGHT, L"90");
                PressButton(c, close);
            });
            Dialog("サイズ変更枠", [&] { PressButton(dlg, IDC_BUTTON_INI_FRAME); }, [&](HWND c) {
                PressButton(c, IDC_RADIO_FRAME_ON);
                PressButton(c, close);
            });
            FontDialog(dlg, close, [&] { PressButton(dlg, IDC_BUTTON_INI_FONT); });
            PaintNow(dlg);
            PressButton(dlg, close);
        });
    };
    rows.push_back(OkAndCancel("initial values", "colours, transparency, size, frame and font each changed and closed",
                               initialValues));

    auto properties = [&](int close) {
        Dialog("プロパティ設定", [&] { PressButton(Panel().m_hWnd, IDC_BUTTON_PROPATY); }, [&](HWND dlg) {
            PressButton(dlg, IDC_RADIO_PERIOD_20);
            PressButton(dlg, close);
        });
    };
    rows.push_back(OkAndCancel("properties", "a period chosen", properties));

    auto bodyText = [&](int close) {
        Panel().SelectItem(RowOf(kClosed));
        Dialog("本文編集", [&] { PressButton(Panel().m_hWnd, IDC_BUTTON_EDITTEXT); }, [&](HWND dlg) {
            // What code page 932 lacks is left out, and a balloon tip says so.
            HWND field = GetDlgItem(dlg, IDC_EDIT_BODY);
            SetWindowTextW(field, L"");
            if (PutOnClipboard(field, L"閉じた\U0001F600付箋"))
                SendMessageW(field, WM_PASTE, 0, 0);
            EXPECT_TRUE(PumpUntil([] { return ShownTip() != nullptr; })) << "no balloon tip";
            EXPECT_EQ(kClosed, ItemText(dlg, IDC_EDIT_BODY));
            Seen();
            PressButton(dlg, close);
        });
    };
    rows.push_back(OkAndCancel("body text", "pasted with a character left out", bodyText));

    // The window list with the picture of a row clicked; closed by OK on
    // the window to, or by Cancel.
    auto chooseWindow = [&](HWND shown, HWND to) {
        return [=, this](HWND dlg) {
            std::vector<HWND> listed = ListedWindows(dlg);
            auto at = std::find(listed.begin(), listed.end(), shown);
            EXPECT_NE(at, listed.end()) << "the window is not listed";
            ClickRow(dlg, IDC_LIST_WINDOW, (int)(at - listed.begin()));
            Seen();
            if (to)
                EXPECT_TRUE(ChooseWindow(dlg, to));
            else
                CancelDialog(dlg);
        };
    };
    rows.push_back({"another window",
                    {
                        {"a window's picture, Cancel",
                         [=, this] {
                             Panel().SelectItem(RowOf(kOnSecond));
                             Dialog(kWindowSelCaption, [&] { PressButton(Panel().m_hWnd, IDC_BUTTON_REPASTE); },
                                    chooseWindow(m_first, nullptr));
                         }},
                        {"its own window chosen, OK",
                         [=, this] {
                             Panel().SelectItem(RowOf(kOnSecond));
                             Dialog(kWindowSelCaption, [&] { PressButton(Panel().m_hWnd, IDC_BUTTON_REPASTE); },
                                    chooseWindow(m_second, m_second));
                             TickMain();
                             EXPECT_TRUE(NoteWin(kOnSecond));
                         }},
                    }});

    auto matchFromPanel = [&](int close) {
        Panel().SelectItem(RowOf(kOnFirst));
        Dialog(kMatchCaption, [&] { PressButton(Panel().m_hWnd, IDC_BUTTON_MATCHCONDITION); }, [&](HWND dlg) {
            if (close == IDCANCEL)
                PressButton(dlg, IDC_CHECK_TITLEFULL);
            PressButton(dlg, close);
        });
    };
    rows.push_back({"match conditions from the panel",
                    {
                        {"the title in part, Cancel", [=, this] { matchFromPanel(IDCANCEL); }},
                        {"untouched, OK", [=, this] { matchFromPanel(IDOK); }},
                    }});

    rows.push_back({"deleting from the panel",
                    {
                        {"one note's question answered No",
                         [=, this] {
                             Panel().SelectItem(RowOf(kOnFirst));
                             RealBox("Corvana", IDNO, [&] { PressButton(Panel().m_hWnd, IDC_BUTTON_DELETE); });
                             EXPECT_TRUE(NoteWin(kOnFirst));
                         }},
                        {"every note's question answered No",
                         [=, this] {
                             RealBox("Corvana", IDNO, [&] { PressButton(Panel().m_hWnd, IDC_BUTTON_DELETEALL); });
                             EXPECT_TRUE(NoteWin(kOnFirst));
                         }},
                    }});

    // The icon's menu.
    rows.push_back({"pastes from the icon's menu",
                    {
                        {"on the desktop; the new note peeled off",
                         [=, this] {
                             const size_t notes = Fields(Panel()).m_MemletList.size();
                             m_main->Send(WM_COMMAND, ID_MENUITEM_PASTEDESKTOP);
                             TickMain();
                             ASSERT_EQ(notes + 1, Fields(Panel()).m_MemletList.size());
                             PeelOffNewest();
                             EXPECT_EQ(notes, Fields(Panel()).m_MemletList.size());
                         }},
                        {"a window chosen from the list, its picture, Cancel",
                         [=, this] {
                             Dialog(kWindowSelCaption, [&] { m_main->Send(WM_COMMAND, ID_MENUITEM_SELECTPASTE); },
                                    chooseWindow(m_first, nullptr));
                         }},
                        {"a window chosen from the list, OK; the new note peeled off",
                         [=, this] {
                             const size_t notes = Fields(Panel()).m_MemletList.size();
                             Dialog(kWindowSelCaption, [&] { m_main->Send(WM_COMMAND, ID_MENUITEM_SELECTPASTE); },
                                    chooseWindow(m_second, m_second));
                             TickMain();
                             ASSERT_EQ(notes + 1, Fields(Panel()).m_MemletList.size());
                             PeelOffNewest();
                             EXPECT_EQ(notes, Fields(Panel()).m_MemletList.size());
                         }},
                    }});

    rows.push_back(CacheRow("export cache", "every note taken, saved to a file", ID_MENUITEM_EXPORTSTACK,
                            m_main->m_ExportStackDlg, IDC_BUTTON_GETALL, {IDC_BUTTON_SAVEFILE}));
    rows.push_back(CacheRow("import cache", "the exported file opened", ID_MENUITEM_INPORTSTACK,
                            m_main->m_InportStackDlg, IDC_BUTTON_OPENFILE, {}));

    rows.push_back({"pending list",
                    {
                        {"a note parked from its menu, shown with its count, taken back to the panel, hidden",
                         [&] {
                             NoteCommand(kOnSecond, ID_MENUITEM_PENDING);
                             EXPECT_FALSE(Record(kOnSecond));
                             m_main->Send(WM_COMMAND, ID_MENUITEM_PENDINGLIST);
                             EXPECT_TRUE(m_main->m_PendingDlg.IsWindowVisible());
                             ClickRow(m_main->m_PendingDlg.m_hWnd, IDC_LIST_PENDING, 0);
                             PaintNow(m_main->m_PendingDlg.m_hWnd);
                             Seen();
                             PressButton(m_main->m_PendingDlg.m_hWnd, IDC_BUTTON_ACTIVE);
                             m_main->m_PendingDlg.Send(WM_COMMAND, IDCANCEL);
                             EXPECT_FALSE(m_main->m_PendingDlg.IsWindowVisible());
                             TickMain();
                             EXPECT_TRUE(NoteWin(kOnSecond)) << "the note did not come back";
                         }},
                    }});

    // The tracking tick, as the main window's timer gives it: the window list
    // built again, each program with a window named by opening its process.
    rows.push_back({"tracking tick",
                    {
                        {"the window list built again twenty times",
                         [&] {
                             for (int i = 0; i < 20; i++)
                                 TickMain();
                             EXPECT_TRUE(ListedIn(Panel(), m_first));
                             EXPECT_TRUE(NoteWin(kOnFirst));
                         }},
                        {"a program started with a window, listed, ended, gone from the list",
                         [&] {
                             CTargetProcess other;
                             ASSERT_TRUE(other.Start());
                             TargetArgs args;
                             args.title = "しばらくの的";
                             args.x = 860;
                             args.y = 300;
                             HWND window = other.Create(args);
                             ASSERT_TRUE(window);
                             TickMain();
                             const CWinInf* listed = ListedIn(Panel(), window);
                             ASSERT_TRUE(listed) << "the new program's window is not listed";
                             EXPECT_EQ(kTargetsExeName, listed->m_strProcessName);
                             Seen();
                             other.Stop();
                             TickMain();
                             EXPECT_FALSE(ListedIn(Panel(), window));
                         }},
                    }});

    const std::wstring unreadFolder = m_folder.File(L"読み切れない");
    rows.push_back(
        {"saving",
         {
             {"by hand: the writing window shown and hidden, the files written, the notes open again",
              [&] {
                  ManualSave();
                  for (const char* open : {kOnFirst, kOnSecond, kOnDesktop})
                      EXPECT_TRUE(NoteWin(open)) << open << " did not open again";
              }},
             {"the files written and put in place ten times",
              [&] {
                  for (int i = 0; i < 10; i++)
                      ManualSave();
                  EXPECT_NE(std::string::npos, ReadBytes(DataPath()).find("MEMLETITEM3"));
              }},
             {"a note's text typed and saved, then put back and saved",
              [&] {
                  for (auto [from, to] : {std::pair{kOnDesktop, kTyped}, std::pair{kTyped, kOnDesktop}}) {
                      CMemletWin* win = NoteWin(from);
                      ASSERT_TRUE(win) << from << " is not open";
                      SetWindowTextW(win->m_editMemlet.m_hWnd, ToWide(to).c_str());
                      ManualSave();
                      EXPECT_TRUE(NoteWin(to)) << "the note did not come back with " << to;
                  }
              }},
             // A start over a data file that cannot be read as it was written:
             // the file copied as found; at the next start over the same file,
             // that copy named again. The copy goes, so each round makes one.
             {"the copy of an unread data file made at a start, and named at the next",
              [=, this] {
                  CreateDirectoryW(unreadFolder.c_str(), nullptr);
                  ASSERT_TRUE(WriteBytes(unreadFolder + L"\\CorvanaData.ini",
                                         "[MEMLETITEM0]\r\nTITLE=x\r\nTEXTFORMAT=0\r\nTEXT=41\r\n"));
                  CCurrentFolder there(unreadFolder);
                  ASSERT_TRUE(there.ok());
                  std::wstring copy;
                  for (bool earlier : {false, true}) {
                      CMemletDataStore store;
                      ASSERT_EQ(1u, store.m_UnreadFiles.size());
                      EXPECT_EQ(earlier, store.m_UnreadFiles[0].m_bEarlierCopy);
                      EXPECT_EQ(1u, store.m_MemletList.size());
                      copy = store.m_UnreadFiles[0].m_strCopyPath;
                      ASSERT_FALSE(copy.empty()) << "no copy was made";
                  }
                  EXPECT_TRUE(DeleteFileW(copy.c_str()));
              }},
         }});

    // The two real popup menus, worked through their own loops by the keys:
    // closed by Esc, or an item chosen.
    auto trayMenu = [&] { m_main->Send(WM_TRAYNOTIFY, 0, WM_RBUTTONUP); };
    rows.push_back({"the icon's menu",
                    {
                        {"opened, closed by Esc", [=, this] { WorkMenu(trayMenu, {{1, {VK_ESCAPE}}}); }},
                        {"opened, メインパネルを表示 chosen with the main window hidden",
                         [=, this] {
                             m_main->Send(WM_SYSCOMMAND, SC_CLOSE);
                             PumpPending();
                             ASSERT_FALSE(m_main->IsWindowVisible());
                             WorkMenu(trayMenu, {{1, {VK_HOME, VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_RETURN}}});
                             EXPECT_TRUE(m_main->IsWindowVisible()) << "the main window was not shown";
                             PaintNow(m_main->m_hWnd);
                         }},
                    }});
    // 編集モード is the fifth entry; in its submenu 書き込み禁止 comes first,
    // 書き込み可能 last.
    const MenuKeys toEditMode{1, {VK_HOME, VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_RIGHT}};
    rows.push_back({"a note's menu",
                    {
                        {"opened, closed by Esc", [=, this] { WorkNoteMenu(kOnFirst, {{1, {VK_ESCAPE}}}); }},
                        {"opened, a submenu opened, both closed by Esc",
                         [=, this] { WorkNoteMenu(kOnFirst, {toEditMode, {2, {VK_ESCAPE}}, {1, {VK_ESCAPE}}}); }},
                        {"opened, 書き込み禁止 chosen; opened again, 書き込み可能 chosen",
                         [=, this] {
                             WorkNoteMenu(kOnFirst, {toEditMode, {2, {VK_HOME, VK_RETURN}}});
                             ASSERT_TRUE(NoteWin(kOnFirst));
                             EXPECT_TRUE(NoteWin(kOnFirst)->isReadOnly()) << "the note is not read-only";
                             WorkNoteMenu(kOnFirst, {toEditMode, {2, {VK_END, VK_RETURN}}});
                             ASSERT_TRUE(NoteWin(kOnFirst));
                             EXPECT_FALSE(NoteWin(kOnFirst)->isReadOnly()) << "the note is still read-only";
                         }},
                    }});

    auto versionBox = [&](int close) {
        auto shown = [] {
            HWND dlg = CDialog::InnermostModal();
            return dlg && dynamic_cast<CAboutDlg*>(CWnd::FromHandle(dlg)) ? dlg : nullptr;
        };
        EXPECT_TRUE(InItsLoop(shown, close, [&] { m_main->Send(WM_SYSCOMMAND, IDM_ABOUTBOX); }))
            << "the version box did not open";
    };
    rows.push_back(OkAndCancel("version box", "shown", versionBox));

    // A note's menu.
    // The radios clicked, the gradation on or off, then closed.
    auto colours = [&](std::vector<int> clicks, bool gradation, int close) {
        Dialog(kColorCaption, [&] { NoteCommand(kOnFirst, ID_MENUITEM_COLOR); }, [&](HWND dlg) {
            for (int id : clicks)
                PressButton(dlg, id);
            if ((IsDlgButtonChecked(dlg, IDC_CHECK_GRADATION) == BST_CHECKED) != gradation)
                PressButton(dlg, IDC_CHECK_GRADATION);
            PaintNow(dlg);
            PressButton(dlg, close);
        });
        if (CMemletWin* win = NoteWin(kOnFirst))
            PaintNow(win->m_hWnd);
    };
    rows.push_back({"the note's colours and leader line",
                    {
                        {"another colour, gradation and the line, OK; the line taken away, OK",
                         [=, this] {
                             colours({IDC_RADIO_PICK_GREEN, IDC_RADIO_BK_BLUE, IDC_RADIO_ARROW_SHOW}, true, IDOK);
                             CMemletWin* win = NoteWin(kOnFirst);
                             EXPECT_TRUE(win && win->m_pArrowWin && win->m_editMemlet.m_nGradation)
                                 << "no leader line or gradation";
                             colours({IDC_RADIO_ARROW_NONE}, false, IDOK);
                         }},
                        {"another colour, Cancel", [=, this] { colours({IDC_RADIO_BK_BLUE}, true, IDCANCEL); }},
                    }});

    auto font = [&](int close) {
        CMemletWin* win = NoteWin(kOnFirst);
        ASSERT_TRUE(win);
        FontDialog(win->m_hWnd, close, [&] { NoteCommand(kOnFirst, ID_MENUITEM_FONT); });
    };
    rows.push_back(OkAndCancel("the note's font", "another face", font));

    auto transparency = [&](int close) {
        Dialog(kTransCaption, [&] { NoteCommand(kOnFirst, ID_MENUITEM_TRANS); }, [&](HWND dlg) {
            SetDlgItemTextW(dlg, IDC_EDIT_PERCENT, L"80");
            PressButton(dlg, close);
        });
    };
    rows.push_back(OkAndCancel("the note's transparency", "80 %", transparency));

    rows.push_back({"the note moved to another window",
                    {
                        {"a window's picture, Cancel",
                         [=, this] {
                             Dialog(kWindowSelCaption, [&] { NoteCommand(kOnFirst, ID_MENUITEM_MOVE); },
                                    chooseWindow(m_second, nullptr));
                         }},
                        {"to another window, OK, and back, OK",
                         [=, this] {
                             for (HWND to : {m_second, m_first}) {
                                 Dialog(kWindowSelCaption, [&] { NoteCommand(kOnFirst, ID_MENUITEM_MOVE); },
                                        chooseWindow(to, to));
                                 TickMain();
                                 ASSERT_TRUE(NoteWin(kOnFirst));
                                 EXPECT_EQ(to, NoteWin(kOnFirst)->m_hWndTarget);
                             }
                         }},
                    }});

    rows.push_back({"the note peeled off",
                    {
                        {"the question answered No",
                         [=, this] {
                             RealBox("確認", IDNO, [&] { NoteCommand(kOnFirst, ID_MENUITEM_DELETE); });
                             EXPECT_TRUE(NoteWin(kOnFirst));
                         }},
                    }});

    auto matchFromNote = [&](int childClose, int close) {
        Dialog(kMatchCaption, [&] { NoteCommand(kOnFirst, ID_MENUITEM_MATCH); }, [&](HWND dlg) {
            Dialog(kChildSelCaption, [&] { PressButton(dlg, IDC_BUTTON_SELECTCHILD); }, [&](HWND child) {
                ClickRow(child, IDC_LIST_CHILD, 0);
                PaintNow(child);
                Seen();
                PressButton(child, childClose);
            });
            PressButton(dlg, close);
        });
    };
    rows.push_back({"match conditions from the note",
                    {
                        {"a child chosen in the window's picture, OK; Cancel",
                         [=, this] { matchFromNote(IDOK, IDCANCEL); }},
                        {"the child's choice cancelled; OK", [=, this] { matchFromNote(IDCANCEL, IDOK); }},
                    }});
    return rows;
}

TEST_F(ProgramWindowsHeld, EveryWindowWorkedAgainHoldsNothingMore) {
    FillWineDcCache();
    std::vector<Row> rows = Rows();
    // The first round fills what fills once: caches of the system's and of
    // the program's (icons of the window lists, fonts of the notes).
    for (Row& row : rows)
        for (Step& step : row.steps) {
            SCOPED_TRACE(std::string("warm-up: ") + row.name + ": " + step.name);
            step.run();
        }
    ASSERT_FALSE(HasFailure());

    // One line a row: before, at most while worked, after; each a count of
    // every kind.
    printf("%-40s %-32s %-32s %-32s\n", "GDI objects/windows/kernel handles/menus/hooks/icons/cursors", "before",
           "while worked (most)", "after");
    for (Row& row : rows) {
        const HeldObjects first = Count();
        m_seen = first;
        for (Step& step : row.steps) {
            SCOPED_TRACE(std::string(row.name) + ": " + step.name);
            const HeldObjects before = Count();
            step.run();
            const HeldObjects after = Count();
            m_seen = Most(m_seen, after);
            EXPECT_EQ(before, after) << row.name << ": before and after \"" << step.name << "\"";
        }
        const HeldObjects last = Count();
        printf("%-40s %-32s %-32s %-32s\n", row.name, Figures(first).c_str(), Figures(m_seen).c_str(),
               Figures(last).c_str());
    }
}

}  // namespace
