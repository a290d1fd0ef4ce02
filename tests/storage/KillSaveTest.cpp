/*
 * Kills a helper program in the middle of its saves and checks that the files it leaves are whole.
 * The helper sits beside the test executable and is started with a mode word and the scratch
 * folder. One run to its end writes reference contents. Each looping run then sets a named event
 * once saving is under way; the test waits a set time, terminates the helper, waits for it to exit
 * and compares what is on disk with those references.
 */
#include <gtest/gtest.h>

#include "StorageTestFiles.h"
#include "framework/Text.h"

namespace {

// Keeps the running executable's path up to and including its last backslash and appends the
// helper's name, so the helper is looked for in the test's own folder.
std::string HelperPath() {
    char path[MAX_PATH];
    DWORD n = GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string dir(path, n);
    return dir.substr(0, dir.rfind('\\') + 1) + "storage_save_loop.exe";
}

std::string Quoted(const std::string& s) {
    std::string q(1, '"');
    q += s;
    q += '"';
    return q;
}

bool Start(const std::string& args, PROCESS_INFORMATION& pi) {
    std::string cmd = Quoted(HelperPath()) + " " + args;
    STARTUPINFOA si{};
    si.cb = sizeof si;
    // CreateProcessA may write into the command line, so it gets the string's own buffer through
    // data() rather than a constant copy.
    return CreateProcessA(nullptr, cmd.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi) != 0;
}

void Close(PROCESS_INFORMATION& pi) {
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
}

// The helper saves two big lists in turn, over and over; killed at any moment
// it must leave one of the two files whole, never a mix or a cut file.
TEST(KillSaveTest, KilledSaveLeavesTheOldOrTheNewFile) {
    TempFolder folder;
    PROCESS_INFORMATION pi;
    // The expect run writes A.ini and B.ini, the two contents the loop saves in turn.
    ASSERT_TRUE(Start("expect " + Quoted(FromWide(folder.Path())), pi));
    ASSERT_EQ(WAIT_OBJECT_0, WaitForSingleObject(pi.hProcess, 60000));
    DWORD code = 1;
    GetExitCodeProcess(pi.hProcess, &code);
    Close(pi);
    ASSERT_EQ(0u, code);
    const std::string a = ReadBytes(folder.File(L"A.ini")), b = ReadBytes(folder.File(L"B.ini"));
    ASSERT_FALSE(a.empty());
    // The two must differ, or the check after each kill could not tell a whole old file from a
    // whole new one.
    ASSERT_NE(a, b);
    const std::wstring data = folder.File(L"CorvanaData.ini");
    // Seeding the data file with A means that a kill before the first save still leaves a whole
    // file.
    ASSERT_TRUE(WriteBytes(data, a));

    const int delays[] = {0, 3, 7, 12, 18, 25};
    for (int delay : delays) {
        // The process id and the delay in the name keep each run's manual-reset event apart from
        // any other run's.
        std::string name = "corvana-save-loop-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(delay);
        HANDLE started = CreateEventA(nullptr, TRUE, FALSE, name.c_str());
        ASSERT_NE(nullptr, started);
        ASSERT_TRUE(Start("loop " + Quoted(FromWide(folder.Path())) + " " + name, pi));
        HANDLE waits[] = {started, pi.hProcess};
        // Either the event fires first (WAIT_OBJECT_0) or the helper ends first (WAIT_OBJECT_0 +
        // 1); only the first case sleeps, and the second is reported after the handles are closed.
        DWORD w = WaitForMultipleObjects(2, waits, FALSE, 60000);
        if (w == WAIT_OBJECT_0)
            Sleep(delay);
        TerminateProcess(pi.hProcess, 9);
        // Waiting for the exit lets the killed process's handles close before the data file is
        // read.
        WaitForSingleObject(pi.hProcess, 10000);
        Close(pi);
        CloseHandle(started);
        ASSERT_EQ(WAIT_OBJECT_0, w) << "the helper ended before its first save";
        const std::string now = ReadBytes(data);
        EXPECT_TRUE(now == a || now == b) << "killed after " << delay << " ms: " << now.size() << " bytes";
    }
}

// Runs the helper once to its end; true when it ended well.
bool RunToEnd(const std::string& args) {
    PROCESS_INFORMATION pi;
    if (!Start(args, pi))
        return false;
    bool ended = WaitForSingleObject(pi.hProcess, 60000) == WAIT_OBJECT_0;
    DWORD code = 1;
    GetExitCodeProcess(pi.hProcess, &code);
    if (!ended)
        TerminateProcess(pi.hProcess, 9);
    Close(pi);
    return ended && code == 0;
}

// Waits until the file's size has been from, then to; false after 30 s.
bool WaitForChange(const std::wstring& path, size_t from, size_t to) {
    bool seenFrom = false;
    // Polls without pausing; the unsigned subtraction of tick counts stays right when the counter
    // wraps. A failed attribute read just polls again.
    for (DWORD start = GetTickCount(); GetTickCount() - start < 30000;) {
        WIN32_FILE_ATTRIBUTE_DATA a;
        if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &a))
            continue;
        size_t size = a.nFileSizeLow;
        if (size == from)
            seenFrom = true;
        else if (seenFrom && size == to)
            return true;
    }
    return false;
}

// The helper moves one note from the data list to the pending list and back,
// saving both files after each move. Killed just after either file took its
// new content, whichever way the note went, it is in one of the files or in
// both, never in neither, and both files are whole.
TEST(KillSaveTest, AKilledSaveOfBothFilesKeepsTheMovedNote) {
    TempFolder folder;
    // The moved run writes the four reference contents, each file with and without the note.
    ASSERT_TRUE(RunToEnd("moved " + Quoted(FromWide(folder.Path()))));
    const std::string dataWith = ReadBytes(folder.File(L"DataWith.ini")),
                      dataWithout = ReadBytes(folder.File(L"DataWithout.ini")),
                      pendingWith = ReadBytes(folder.File(L"PendingWith.ini")),
                      pendingWithout = ReadBytes(folder.File(L"PendingWithout.ini"));
    // The with and without contents must differ in size, since WaitForChange tells them apart by
    // size alone.
    ASSERT_GT(dataWith.size(), dataWithout.size());
    ASSERT_GT(pendingWith.size(), pendingWithout.size());
    const std::wstring data = folder.File(L"CorvanaData.ini"), pending = folder.File(L"BriscoPendingList.ini");
    // The members are references to the locals above, which outlive the loop.
    const struct {
        const char* way;
        const std::wstring& watched;
        const std::string& before;
        const std::string& after;
    } cases[] = {
        {"parked, the data file replaced", data, dataWith, dataWithout},
        {"parked, the pending list replaced", pending, pendingWithout, pendingWith},
        {"ACTIVEに戻す, the data file replaced", data, dataWithout, dataWith},
        {"ACTIVEに戻す, the pending list replaced", pending, pendingWith, pendingWithout},
    };
    for (const auto& c : cases) {
        for (int delay : {0, 1, 2}) {
            SCOPED_TRACE(std::string(c.way) + ", killed " + std::to_string(delay) + " ms after");
            // One name serves every pass; the event is closed at the end of each pass, so the next
            // pass creates it again unset.
            std::string name = "corvana-move-loop-" + std::to_string(GetCurrentProcessId());
            HANDLE started = CreateEventA(nullptr, TRUE, FALSE, name.c_str());
            ASSERT_NE(nullptr, started);
            PROCESS_INFORMATION pi;
            ASSERT_TRUE(Start("move " + Quoted(FromWide(folder.Path())) + " " + name, pi));
            HANDLE waits[] = {started, pi.hProcess};
            bool saving = WaitForMultipleObjects(2, waits, FALSE, 60000) == WAIT_OBJECT_0;
            // Seeing the before size and then the after size shows that the watched file has just
            // taken its new content, so the kill lands right after that replacement.
            bool changed = saving && WaitForChange(c.watched, c.before.size(), c.after.size());
            if (changed)
                Sleep(delay);
            TerminateProcess(pi.hProcess, 9);
            WaitForSingleObject(pi.hProcess, 10000);
            Close(pi);
            CloseHandle(started);
            ASSERT_TRUE(saving) << "the helper ended before its first save";
            ASSERT_TRUE(changed) << "the file never changed that way";
            const std::string d = ReadBytes(data), p = ReadBytes(pending);
            EXPECT_TRUE(d == dataWith || d == dataWithout) << "data file: " << d.size() << " bytes";
            EXPECT_TRUE(p == pendingWith || p == pendingWithout) << "pending list: " << p.size() << " bytes";
            // The note is lost only when both files hold their contents without it.
            EXPECT_FALSE(d == dataWithout && p == pendingWithout) << "the note is in neither file";
        }
    }
}

}  // namespace
