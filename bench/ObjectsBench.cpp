// What each attached note holds of the window system in the real program:
// its GDI objects and its windows (USER objects), and its kernel handles,
// with 100 and with 1,000 desktop notes, with and without a leader line. Windows gives a process
// 10,000 of each by default; Wine's tables hold 65,536, so nothing under
// Wine shows that limit.
//
// Desktop notes attach at start. Everything is read from outside the
// program, once its counts have stopped changing: the GDI objects in its
// GDI handle table (GetGuiResources answers 0 under Wine; on Windows its
// figures are printed beside), the windows by enumeration, the kernel
// handles in the system's handle list. A note's share
// is (count with N notes - count with none) / N. The table's counter is
// checked first against brushes this benchmark makes itself.
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "ProgramBenchStart.h"
#include "e2e/CorvanaProcess.h"
#include "e2e/CorvanaWindows.h"
#include "e2e/ProgramFolder.h"
#include "e2e/Waiting.h"
#include "framework/ProcessObjects.h"
#include "framework/Trace.h"
#include "model/MemletData.h"

namespace {

constexpr int kCheckBrushes = 500;
constexpr DWORD kOpenMs = 600000;  // a thousand notes opening under Wine
constexpr DWORD kStillMs = 1500;   // the counts unchanged this long
constexpr DWORD kStillLimitMs = 120000;
constexpr int kLimit = 10000;  // Windows' default for each, per process

struct CCounts {
    int gdi = -1;
    int windows = -1;
    int handles = -1;  // kernel handles
    int guiGdi = 0;   // GetGuiResources, 0 under Wine
    int guiUser = 0;
};

CCounts Read(HANDLE process, DWORD pid) {
    CCounts c;
    c.gdi = GdiTableObjects(process, pid);
    c.windows = ProcessWindows(pid);
    c.handles = KernelHandles(process, pid);
    c.guiGdi = (int)GetGuiResources(process, GR_GDIOBJECTS);
    c.guiUser = (int)GetGuiResources(process, GR_USEROBJECTS);
    return c;
}

bool Same(const CCounts& a, const CCounts& b) {
    return a.gdi == b.gdi && a.windows == b.windows && a.handles == b.handles && a.guiGdi == b.guiGdi && a.guiUser == b.guiUser;
}

// The table counter against objects of a known number, made here.
bool CheckCounter() {
    HANDLE self = GetCurrentProcess();
    DWORD pid = GetCurrentProcessId();
    int before = GdiTableObjects(self, pid);
    std::vector<HBRUSH> made;
    for (int i = 0; i < kCheckBrushes; i++)
        made.push_back(CreateSolidBrush(RGB(i % 256, i / 256, 7)));
    int with = GdiTableObjects(self, pid);
    for (HBRUSH b : made)
        DeleteObject(b);
    int after = GdiTableObjects(self, pid);
    printf("counter check: %d brushes made in this process: %d -> %d objects in its table (+%d), %d after deleting "
           "them; GetGuiResources %d\n",
           kCheckBrushes, before, with, with - before, after, (int)GetGuiResources(self, GR_GDIOBJECTS));
    return before >= 0 && with - before == kCheckBrushes && after == before;
}

// Desktop notes spread over the screen, each with a leader line if asked.
std::vector<CMemletData> NotesOnDesktop(int count, bool line) {
    std::vector<CMemletData> notes;
    for (int i = 0; i < count; i++) {
        CMemletData d;
        d.m_strTitle = "DESKTOP";
        d.m_strExeName = "DESKTOP";
        d.m_strExePath = "DESKTOP";
        LONG x = 20 + (i % 25) * 40, y = 20 + (i / 25 % 16) * 40;
        d.m_rectWin = {x, y, x + 150, y + 50};
        d.m_strText = "デスクトップのメモ " + std::to_string(i);
        d.m_nColor = i % 5;
        d.m_nBkColor = i % 6;
        d.m_arrow.m_nArwFlag = line ? 1 : 0;
        notes.push_back(d);
    }
    return notes;
}

// The program over count desktop notes, its counts once they hold still.
bool Measure(int count, bool line, CCounts& out) {
    CProgramFolder folder(L"bench-objects");
    CCorvana app(folder);
    if (!StartOverNotes(app, folder, NotesOnDesktop(count, line), kOpenMs)) {
        fprintf(stderr, "%d notes: the program did not start\n", count);
        return false;
    }
    DWORD pid = app.Pid();
    HANDLE process = app.Process().Handle();
    bool ok = true;
    if (!WaitFor([&] { return (int)NoteWindows(pid).size() >= count; }, kOpenMs)) {
        fprintf(stderr, "%d notes: %d opened\n", count, (int)NoteWindows(pid).size());
        ok = false;
    }
    // The notes enable themselves, paint and draw their lines after they
    // open: read once nothing changes any more.
    CCounts last = Read(process, pid);
    double t0 = Now(), still = Now();
    while (ok && (Now() - still) * 1000 < kStillMs) {
        WaitPumping(nullptr, 250);
        CCounts now = Read(process, pid);
        if (!Same(now, last)) {
            last = now;
            still = Now();
        }
        if ((Now() - t0) * 1000 > kStillLimitMs) {
            fprintf(stderr, "%d notes: the counts did not settle\n", count);
            break;
        }
    }
    out = last;
    app.Kill();
    WaitFor(NoCorvanaRunning);
    return ok && out.gdi >= 0;
}

void Row(const char* what, int count, const CCounts& c, const CCounts& none) {
    printf("%-22s %6d %8d %8d %8d", what, count, c.gdi, c.windows, c.handles);
    if (count > 0)
        printf(" %10.2f %10.2f %10.2f", double(c.gdi - none.gdi) / count, double(c.windows - none.windows) / count,
               double(c.handles - none.handles) / count);
    else
        printf(" %10s %10s %10s", "", "", "");
    if (c.guiGdi || c.guiUser)
        printf("   GetGuiResources GDI %d, USER %d", c.guiGdi, c.guiUser);
    printf("\n");
}

}  // namespace

int main() {
    if (!ReadyToRunProgram())
        return 1;
    int failures = CheckCounter() ? 0 : 1;
    CCounts none;
    if (!Measure(0, false, none)) {
        fprintf(stderr, "the program without notes could not be measured\n");
        return 1;
    }
    printf("GDI objects, windows and kernel handles of the program, attached desktop notes, read from outside\n");
    printf("%-22s %6s %8s %8s %8s %10s %10s %10s\n", "", "notes", "GDI", "windows", "handles", "GDI/note", "win/note",
           "hdl/note");
    Row("no notes", 0, none, none);
    const int sizes[] = {100, 1000};
    for (bool line : {false, true}) {
        for (int count : sizes) {
            CCounts c;
            if (!Measure(count, line, c)) {
                failures++;
                continue;
            }
            Row(line ? "with a leader line" : "without a leader line", count, c, none);
            if (count == 1000)
                printf("%-22s %6s %7.0f%% %7.0f%%   of Windows' %d each\n", "", "", 100.0 * c.gdi / kLimit,
                       100.0 * c.windows / kLimit, kLimit);
        }
    }
    printf("goal: at most 4 GDI objects for each attached note; 1,000 desktop notes within half of Windows' 10,000 "
           "GDI and USER objects\n");
    return failures ? 1 : 0;
}
