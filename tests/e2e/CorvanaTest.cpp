/*
 * Implements the fixture: SetUp refuses to start while an earlier instance runs or without the
 * program's copy in the folder, and TearDown kills both processes whatever the test left. The
 * start helpers stop the test at once when launch or readiness fails. The waiting helpers poll
 * through WaitFor, with the lambda storing each poll's find, so a timeout returns null. Save
 * deletes the data file before the command, so the wait only ends on the file that command writes.
 */
#include "e2e/CorvanaTest.h"

#include "e2e/Input.h"
#include "framework/Text.h"

void CorvanaTest::SetUp() {
    // A left-over instance would hold the mutex and make every start a second one.
    ASSERT_TRUE(NoCorvanaRunning()) << "an instance of Corvana from before is still running";
    ASSERT_TRUE(m_folder.Ready()) << "no copy of " << FromWide(BuiltCorvanaExe());
}

void CorvanaTest::TearDown() {
    m_corvana.Kill();
    m_notepad.Kill();
}

void CorvanaTest::StartCorvana(const std::wstring& currentDir) {
    ASSERT_TRUE(m_corvana.Start(currentDir)) << "error " << GetLastError();
    ASSERT_TRUE(m_corvana.WaitReady()) << "the main window never answered";
}

void CorvanaTest::StartNotepad(const RECT& place) { ASSERT_TRUE(m_notepad.Start(place)) << "no notepad window"; }

HWND CorvanaTest::WaitForNoteOn(HWND target) {
    HWND note = nullptr;
    WaitFor([&] { return (note = NoteOwnedBy(m_corvana.Pid(), target)) != nullptr; });
    return note;
}

HWND CorvanaTest::WaitForOnlyDesktopNote() {
    HWND note = nullptr;
    WaitFor([&] {
        auto notes = DesktopNotes(m_corvana.Pid());
        // Only exactly one desktop note ends the wait; none, or two or more, keep it polling.
        note = notes.size() == 1 ? notes.front() : nullptr;
        return note != nullptr;
    });
    return note;
}

bool CorvanaTest::PressHotKey(std::initializer_list<WORD> keys, const std::function<bool()>& done, int repeats) {
    GUITHREADINFO front{};
    front.cbSize = sizeof front;
    // With thread 0 this reads the foreground thread's focus; that field's text, taken before any
    // press, is what a stray letter would change.
    HWND field = GetGUIThreadInfo(0, &front) ? front.hwndFocus : nullptr;
    const std::wstring before = field ? WideTextOf(field) : std::wstring();
    // At most three presses: the first, then one more after each press whose keys went astray.
    for (int attempt = 0; attempt < 3; attempt++) {
        if (!PressKeys(keys, repeats))
            return false;
        bool astray = false;
        // Because || stops at the first true, astray is set only while done() is false, so a done
        // result wins even if the text also changed; with no field, astray stays false.
        if (!WaitFor([&] { return done() || (astray = field && WideTextOf(field) != before); }))
            return false;
        if (!astray)
            return true;
        DWORD_PTR result = 0;
        SendMessageTimeoutW(field, WM_SETTEXT, 0, (LPARAM)before.c_str(), SMTO_NORMAL, 10000, &result);
        // Clears the field's modified flag as well as restoring its text, so nothing typed astray
        // is left behind before the next press.
        SendMessageTimeoutW(field, EM_SETMODIFY, FALSE, 0, SMTO_NORMAL, 10000, &result);
    }
    return false;
}

bool CorvanaTest::WaitForFile(const std::wstring& path) {
    return WaitFor([&] { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; });
}

CIniText CorvanaTest::Save() {
    // The file appears whole: it is written beside and then moved in.
    DeleteFileW(DataFile().c_str());
    EXPECT_TRUE(m_corvana.Command(kCommandSave));
    EXPECT_TRUE(WaitForFile(DataFile())) << "no data file written";
    return CIniText::Load(DataFile());
}

void CorvanaTest::Exit() {
    ASSERT_TRUE(m_corvana.Command(kCommandExit));
    ASSERT_TRUE(m_corvana.WaitEnd()) << "still running after 終了";
}

void CorvanaTest::ExitAnsweringTheFailedSave(int answer, bool pendingListToo) {
    const char dataFailed[] = "設定ファイルをOPENできません.エディタ等で設定ファイルを開いていいる可能性性があります。";
    const char pendingFailed[] =
        "保留リストのファイル(BriscoPendingList.ini)に書き込めません.保留リストの変更は保存されていません。";
    ASSERT_TRUE(m_corvana.Command(kCommandExit));
    // The boxes are answered in the order the program shows them: the data file's error, then the
    // pending list's if asked, then the question taking answer.
    ASSERT_TRUE(AnswerMessageBox(m_corvana.Pid(), dataFailed, IDOK)) << "no error box";
    if (pendingListToo) {
        ASSERT_TRUE(AnswerMessageBox(m_corvana.Pid(), pendingFailed, IDOK)) << "no box for the pending list";
    }
    ASSERT_TRUE(AnswerMessageBox(m_corvana.Pid(), "データを保存できませんでした。このまま終了しますか？", answer))
        << "no question";
}

bool SetNoteText(HWND note, const std::string& text) {
    HWND field = NoteField(note);
    std::wstring w = ToWide(text);
    DWORD_PTR result = 0;
    // True only when the field exists, the message came back within 10 s, and WM_SETTEXT reported
    // a nonzero result.
    return field && SendMessageTimeoutW(field, WM_SETTEXT, 0, (LPARAM)w.c_str(), SMTO_NORMAL, 10000, &result) &&
           result;
}
