// The property and initial-value dialogs of the real Corvana.exe, driven
// from outside as its user does: a hot key changed by its keys, one held by
// another program, the leader-line width and the fade of new notes, what a
// restart keeps, and a save format neither radio stands for.
#include "e2e/CorvanaTest.h"
#include "e2e/Input.h"
#include "e2e/Menus.h"
#include "framework/Text.h"

namespace {

constexpr int kButtonPropaty = 1018;
constexpr int kButtonInitialMemlet = 1031;
constexpr int kHotKeyPast = 1180;
constexpr int kButtonColor = 1036;
constexpr int kButtonTrans = 1042;
constexpr int kRadioLineThick = 1212;
constexpr int kRadioArrowShow = 1126;
constexpr int kRadioMouseHideOn = 1052;

const char kPastFailed[] =
    "ウィンドウ貼り付けホットキーの登録が失敗しました.メインパネルのHotKey変更で他のキーに変更してください.";
const char kDataFailed[] = "設定ファイルをOPENできません.エディタ等で設定ファイルを開いていいる可能性性があります。";
const char kStartPastFailed[] =
    "Windowへの貼り付けホットキーの登録が失敗しました.メインパネルのHotKey変更で他のキーに変更してください.";

struct ChildSearch {
    int id;
    HWND found;
};

BOOL CALLBACK FindChild(HWND hwnd, LPARAM lp) {
    auto* s = (ChildSearch*)lp;
    if (GetDlgCtrlID(hwnd) == s->id && ClassOf(hwnd) == L"Button") {
        s->found = hwnd;
        return FALSE;
    }
    return TRUE;
}

// A hot key this program holds while it lives, as another program would.
class CHeldHotKey {
public:
    CHeldHotKey(UINT modifiers, UINT key) : m_bHeld(RegisterHotKey(nullptr, 1, modifiers, key) != 0) {}
    ~CHeldHotKey() { Release(); }
    void Release() {
        if (m_bHeld)
            UnregisterHotKey(nullptr, 1);
        m_bHeld = false;
    }
    bool m_bHeld;
};

class PropsEndToEnd : public CorvanaTest {
protected:
    // A button of the main panel, pressed as its click reports it.
    bool PressPanelButton(int id) {
        ChildSearch s{id, nullptr};
        EnumChildWindows(m_corvana.MainWindow(), FindChild, (LPARAM)&s);
        return s.found &&
               PostMessageW(GetParent(s.found), WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), (LPARAM)s.found) != 0;
    }
    // The program's visible top-level window of that caption.
    HWND WaitForWindow(const std::string& caption) {
        HWND found = nullptr;
        WaitFor([&] {
            for (HWND h : TopLevelWindows(m_corvana.Pid()))
                if (IsWindowVisible(h) && TextOf(h) == caption)
                    return (found = h) != nullptr;
            return false;
        });
        return found;
    }
    bool WaitGone(HWND hwnd) {
        return WaitFor([hwnd] { return !IsWindow(hwnd) || !IsWindowVisible(hwnd); });
    }
    // A button of a dialog, clicked as the mouse does (BM_CLICK).
    static bool Click(HWND dlg, int id) { return PostMessageW(GetDlgItem(dlg, id), BM_CLICK, 0, 0) != 0; }
    // A dialog opened by a button of another dialog, its radios clicked, OK.
    bool Through(HWND owner, int button, const std::string& caption, std::initializer_list<int> radios) {
        if (!Click(owner, button))
            return false;
        HWND dlg = WaitForWindow(caption);
        if (!dlg)
            return false;
        for (int id : radios)
            Click(dlg, id);
        return Click(dlg, IDOK) && WaitGone(dlg);
    }
    // An untouched OK in the property dialog.
    HWND OpenPropaty() {
        EXPECT_TRUE(PressPanelButton(kButtonPropaty));
        return WaitForWindow("プロパティ設定");
    }
    // Notepad in front once its notes have opened: a note reopened at a
    // start takes the front for a moment before it hands it back.
    bool NotepadToFront() {
        if (!WaitFor([&] {
                for (HWND note : NoteWindows(m_corvana.Pid()))
                    if (!IsWindowEnabled(note))
                        return false;
                return true;
            }))
            return false;
        for (int attempt = 0; attempt < 3; attempt++)
            if (BringToFront(m_notepad.Window()))
                return true;
        return false;
    }
    bool PasteOnNotepad(std::initializer_list<WORD> keys) {
        if (!NotepadToFront() || !MoveCursorTo(POINT{400, 300}))
            return false;
        const int before = NotesOnNotepad();
        return PressHotKey(keys, [&] { return NotesOnNotepad() > before; });
    }
    int NotesOnNotepad() { return (int)NotesOwnedBy(m_corvana.Pid(), m_notepad.Window()).size(); }
    // A window as a failure message names it: its class and its text.
    static std::string Described(HWND hwnd) { return FromWide(ClassOf(hwnd)) + " \"" + TextOf(hwnd) + "\""; }
    // For a hot key that pasted nothing: which window was in front, and
    // whether its keys went to notepad as typing instead.
    std::string AfterHotKey() {
        HWND front = GetForegroundWindow();
        DWORD pid = 0;
        GetWindowThreadProcessId(front, &pid);
        HWND edit = FindWindowExW(m_notepad.Window(), nullptr, L"Edit", nullptr);
        return "in front: " + Described(front) +
               (pid == m_corvana.Pid() ? " of Corvana" : front == m_notepad.Window() ? " (notepad)" : "") +
               "; notepad holds \"" + TextOf(edit) + "\"; notes on it: " + std::to_string(NotesOnNotepad());
    }
    // For a click that did not take: what lies under the point, what is in front.
    static std::string WhatIsAt(POINT pt) {
        return "at the point: " + Described(WindowFromPoint(pt)) + "; in front: " + Described(GetForegroundWindow());
    }
    std::wstring PropatyFile() const { return m_folder.File(L"TesselinPropaty.ini"); }
};

TEST_F(PropsEndToEnd, PasteHotKeyChangedByItsKeysPastesAndTheOldOneNoLonger) {
    ASSERT_NO_FATAL_FAILURE(StartCorvana());
    ASSERT_NO_FATAL_FAILURE(StartNotepad());
    // A key the field missed (a modifier that read as up again right after
    // the dialog came to the front, as Wine has it) leaves another
    // combination in the file, as it shows in the field: its user goes
    // through the dialog again.
    bool taken = false;
    for (int attempt = 0; attempt < 3 && !taken; attempt++) {
        DeleteFileW(PropatyFile().c_str());
        HWND dlg = OpenPropaty();
        ASSERT_NE(nullptr, dlg);
        ASSERT_TRUE(BringToFront(dlg));
        ASSERT_TRUE(ClickInto(GetDlgItem(dlg, kHotKeyPast)));
        ASSERT_TRUE(PressKeys({VK_CONTROL, VK_MENU, 'P'}));
        // The keys are the field's; the mouse takes OK.
        RECT ok = WindowRect(GetDlgItem(dlg, IDOK));
        ASSERT_TRUE(ClickUntil(POINT{(ok.left + ok.right) / 2, (ok.top + ok.bottom) / 2},
                               [dlg] { return !IsWindow(dlg) || !IsWindowVisible(dlg); }, 3000))
            << "the dialog stays; " << WhatIsAt(POINT{(ok.left + ok.right) / 2, (ok.top + ok.bottom) / 2});
        // Written beside and moved in: whole once it is there.
        ASSERT_TRUE(WaitForFile(PropatyFile())) << "OK wrote no property file";
        CIniText file = CIniText::Load(PropatyFile());
        taken = file.Get("HK_PAST", "MODIFIERS") == "3" && file.Get("HK_PAST", "KEY") == "80";
    }
    ASSERT_TRUE(taken) << ReadFileBytes(PropatyFile());

    ASSERT_TRUE(PasteOnNotepad({VK_CONTROL, VK_MENU, 'P'})) << "the new key pasted nothing";
    EXPECT_EQ(1, NotesOnNotepad());
    ASSERT_TRUE(PressKeys({VK_LWIN, 'S'}));
    EXPECT_FALSE(WaitFor([&] { return NotesOnNotepad() > 1; }, 2000)) << "the old key still pastes";

    // The next start registers the new key.
    ASSERT_NO_FATAL_FAILURE(Exit());
    ASSERT_NO_FATAL_FAILURE(StartCorvana());
    ASSERT_TRUE(WaitFor([&] { return NotesOnNotepad() == 1; })) << "the note did not come back";
    ASSERT_TRUE(NotepadToFront());
    EXPECT_TRUE(PressHotKey({VK_CONTROL, VK_MENU, 'P'}, [&] { return NotesOnNotepad() == 2; }))
        << "after the restart the key pastes nothing; " << AfterHotKey();
}

TEST_F(PropsEndToEnd, KeyHeldFromBeforeTheStartIsReportedAndTakenOnceFree) {
    CHeldHotKey held(MOD_WIN, 'S');
    ASSERT_TRUE(held.m_bHeld);
    ASSERT_TRUE(m_corvana.Start());
    HWND box = nullptr;
    ASSERT_TRUE(WaitFor([&] { return (box = FindMessageBox(m_corvana.Pid(), kStartPastFailed)) != nullptr; }));
    ASSERT_TRUE(AnswerMessageBox(box, IDOK));
    ASSERT_TRUE(m_corvana.WaitReady());
    ASSERT_NO_FATAL_FAILURE(StartNotepad());

    HWND dlg = OpenPropaty();
    ASSERT_NE(nullptr, dlg);
    ASSERT_TRUE(Click(dlg, IDOK));
    ASSERT_TRUE(WaitFor([&] { return (box = FindMessageBox(m_corvana.Pid(), kPastFailed)) != nullptr; }))
        << "no box after OK";
    ASSERT_TRUE(AnswerMessageBox(box, IDOK));
    ASSERT_TRUE(WaitGone(dlg));

    held.Release();
    dlg = OpenPropaty();
    ASSERT_NE(nullptr, dlg);
    ASSERT_TRUE(Click(dlg, IDOK));
    ASSERT_TRUE(WaitGone(dlg));
    EXPECT_FALSE(WaitFor([&] { return FindMessageBox(m_corvana.Pid(), kPastFailed) != nullptr; }, 1000));
    EXPECT_TRUE(PasteOnNotepad({VK_LWIN, 'S'})) << "Win+S pastes nothing";
}

TEST_F(PropsEndToEnd, WidthAndFadeOfNewNotesAndWhatARestartKeeps) {
    ASSERT_NO_FATAL_FAILURE(StartCorvana());
    ASSERT_NO_FATAL_FAILURE(StartNotepad());
    ASSERT_TRUE(PressPanelButton(kButtonInitialMemlet));
    HWND dlg = WaitForWindow("付箋初期値");
    ASSERT_NE(nullptr, dlg);
    ASSERT_TRUE(Through(dlg, kButtonColor, "付箋色＆引出し線設定", {kRadioLineThick, kRadioArrowShow}));
    ASSERT_TRUE(Through(dlg, kButtonTrans, "透明度の設定", {kRadioMouseHideOn}));
    ASSERT_TRUE(Click(dlg, IDOK));
    ASSERT_TRUE(WaitGone(dlg));

    ASSERT_TRUE(PasteOnNotepad({VK_LWIN, 'S'})) << AfterHotKey();
    CIniText data = Save();
    ASSERT_EQ(1, data.NoteCount());
    EXPECT_EQ("2", data.Note(0, "ARLINEWIDTH"));
    EXPECT_EQ("1", data.Note(0, "ARWFLAG"));
    EXPECT_EQ("1", data.Note(0, "MOUSEHIDECTL"));

    ASSERT_NO_FATAL_FAILURE(Exit());
    ASSERT_NO_FATAL_FAILURE(StartCorvana());
    ASSERT_TRUE(WaitFor([&] { return NotesOnNotepad() == 1; }));
    ASSERT_TRUE(NotepadToFront());
    ASSERT_TRUE(PressHotKey({VK_LWIN, 'S'}, [&] { return NotesOnNotepad() == 2; })) << AfterHotKey();
    data = Save();
    ASSERT_EQ(2, data.NoteCount());
    // The newest first: the width and the line are back, the fade is not.
    EXPECT_EQ("2", data.Note(0, "ARLINEWIDTH"));
    EXPECT_EQ("1", data.Note(0, "ARWFLAG"));
    EXPECT_EQ("0", data.Note(0, "MOUSEHIDECTL"));
}

// 手動保存 chosen in the icon's menu while プロパティ設定 is open, the data
// file held by another program: the menu made the hidden main window the
// active one, and the failed save's box still belongs to the dialog, which
// takes no input while the box is up.
TEST_F(PropsEndToEnd, FailedSaveFromTheIconsMenuIsModalToTheOpenDialog) {
    ASSERT_TRUE(WriteFileBytes(DataFile(), DesktopNotesFile({"保存前の付箋"})));
    ASSERT_NO_FATAL_FAILURE(StartCorvana());
    // The panel's button, as the user reaches it.
    HWND main = m_corvana.MainWindow();
    ASSERT_TRUE(PostMessageW(main, kTrayNotify, 0, WM_LBUTTONDBLCLK));
    ASSERT_TRUE(WaitFor([&] { return IsWindowVisible(main) != 0; }));
    HWND dlg = OpenPropaty();
    ASSERT_NE(nullptr, dlg);
    ASSERT_TRUE(BringToFront(dlg));
    CLockedFile lock(DataFile());
    ASSERT_TRUE(lock.Locked());
    ASSERT_TRUE(OpenIconMenu(main));
    // One up from the last item, 終了: 手動保存.
    ASSERT_TRUE(ChooseFromMenu(m_corvana.Pid(), VK_END, 1));
    HWND box = nullptr;
    ASSERT_TRUE(WaitFor([&] { return (box = FindMessageBox(m_corvana.Pid(), kDataFailed)) != nullptr; }))
        << "no box";
    HWND owner = GetWindow(box, GW_OWNER);
    EXPECT_EQ(dlg, owner) << "owned by " << TextOf(owner) << (owner == main ? " (the main window)" : "");
    EXPECT_FALSE(IsWindowEnabled(dlg));
    EXPECT_FALSE(IsWindowEnabled(main));
    ASSERT_TRUE(AnswerMessageBox(box, IDOK));
    EXPECT_TRUE(WaitFor([&] { return IsWindowEnabled(dlg) != 0; }));
    EXPECT_FALSE(IsWindowEnabled(main));
    ASSERT_TRUE(Click(dlg, IDCANCEL));
    ASSERT_TRUE(WaitGone(dlg));
    EXPECT_TRUE(WaitFor([&] { return IsWindowEnabled(main) != 0; }));
    EXPECT_TRUE(MessageBoxes(m_corvana.Pid()).empty());
}

TEST_F(PropsEndToEnd, UnknownSaveFormatKeepsEveryTextThroughAnUntouchedOk) {
    ASSERT_TRUE(WriteFileBytes(PropatyFile(), "[SV_FORMAT]\r\nFORMAT=2\r\n"));
    const std::vector<std::string> texts = {"一枚目のメモ", "second note", "三枚目"};
    ASSERT_TRUE(WriteFileBytes(DataFile(), DesktopNotesFile(texts)));
    ASSERT_NO_FATAL_FAILURE(StartCorvana());
    HWND dlg = OpenPropaty();
    ASSERT_NE(nullptr, dlg);
    ASSERT_TRUE(Click(dlg, IDOK));
    ASSERT_TRUE(WaitGone(dlg));
    EXPECT_TRUE(WaitFor([&] { return CIniText::Load(PropatyFile()).Get("SV_FORMAT", "FORMAT") == "2"; }));
    CIniText data = Save();
    ASSERT_EQ((int)texts.size(), data.NoteCount());
    for (int i = 0; i < (int)texts.size(); i++) {
        EXPECT_TRUE(data.Has("MEMLETITEM" + std::to_string(i), "TEXT")) << i;
        EXPECT_EQ(texts[i], data.NoteText(i)) << i;
    }
}

}  // namespace
