// Memory the real program keeps each time the notes of a window detach and
// attach again: a window of another process with 20 notes whose texts wrap,
// and one with 20 notes of one short line, hidden and shown many times.
//
// The target windows are corvana_targets.exe's. A cycle hides the window,
// waits until its notes' windows are gone, shows it and waits until its 20
// notes are visible again and the main window answers. The program's private
// bytes are read from outside after a warm-up and after the measured cycles
// (Wine reports none for another process: there the committed private
// memory of its address space stands for them).
#include <windows.h>

#include <psapi.h>

#include <cstdio>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "ProgramBenchStart.h"
#include "e2e/CorvanaProcess.h"
#include "e2e/CorvanaWindows.h"
#include "e2e/ProgramFolder.h"
#include "e2e/Waiting.h"
#include "framework/TargetProcess.h"
#include "framework/Trace.h"

namespace {

constexpr int kNotesOnWindow = 20;
constexpr int kWarmUpCycles = 10;
constexpr int kCycles = 100;  // measured, after the warm-up
constexpr DWORD kAnswerMs = 120000;
const char kTargetsExeName[] = "CORVANA_TARGETS.EXE";

struct CKind {
    const char* name;
    std::string title;
    RECT rect;
    bool wraps;
};

// Some 120 characters without a line break: about ten lines on a note 150 px wide.
std::string WrappingText(int k) {
    std::string text = "メモ " + std::to_string(k) + " ";
    for (int i = 0; i < 4; i++)
        text += "付箋の本文が幅いっぱいに折り返して何行にもなる例です。";
    return text;
}

CMemletData NoteOn(const CKind& kind, int k) {
    CMemletData d;
    d.m_strTitle = kind.title;
    d.m_strExeName = kTargetsExeName;
    d.m_nProcessFlag = 1;
    d.m_nTitleFlag = 1;
    d.m_nFull = 1;
    d.m_rectTarget = kind.rect;
    LONG x = kind.rect.left + 10 + (k % 4) * 100, y = kind.rect.top + 30 + (k / 4) * 60;
    d.m_rectWin = {x, y, x + 150, y + 180};
    d.m_strText = kind.wraps ? WrappingText(k) : "短いメモ " + std::to_string(k);
    return d;
}

HWND MakeTarget(CTargetProcess& targets, const CKind& kind) {
    TargetArgs a;
    a.title = kind.title;
    a.x = kind.rect.left;
    a.y = kind.rect.top;
    a.cx = kind.rect.right - kind.rect.left;
    a.cy = kind.rect.bottom - kind.rect.top;
    return targets.Create(a);
}

bool Answers(HWND main) {
    DWORD_PTR answer = 0;
    return SendMessageTimeoutW(main, WM_NULL, 0, 0, SMTO_NORMAL, kAnswerMs, &answer) != 0;
}

// Hidden until its notes are gone, shown until they are all back.
bool Cycle(CTargetProcess& targets, DWORD pid, HWND main, HWND target) {
    std::vector<HWND> open = NotesOwnedBy(pid, target);
    if (!targets.Hide(target))
        return false;
    auto gone = [&] {
        for (HWND h : open)
            if (IsWindow(h))
                return false;
        return true;
    };
    if (!WaitFor(gone, kAnswerMs) || !targets.Show(target))
        return false;
    return WaitFor([&] { return (int)NotesOwnedBy(pid, target).size() == kNotesOnWindow; }, kAnswerMs) &&
           Answers(main);
}

// Private bytes of the process, or -1: as the system counts them, or where
// it reports none (Wine, for another process), the committed private memory
// of its address space.
double PrivateBytes(HANDLE process) {
    PROCESS_MEMORY_COUNTERS_EX pmc{};
    pmc.cb = sizeof pmc;
    if (GetProcessMemoryInfo(process, (PROCESS_MEMORY_COUNTERS*)&pmc, sizeof pmc) && pmc.PrivateUsage)
        return (double)pmc.PrivateUsage;
    double committed = 0;
    MEMORY_BASIC_INFORMATION mbi;
    for (char* at = nullptr; VirtualQueryEx(process, at, &mbi, sizeof mbi) == sizeof mbi;) {
        if (mbi.State == MEM_COMMIT && mbi.Type == MEM_PRIVATE)
            committed += (double)mbi.RegionSize;
        char* next = (char*)mbi.BaseAddress + mbi.RegionSize;
        if (next <= at)
            break;
        at = next;
    }
    return committed > 0 ? committed : -1;
}

struct CFigures {
    double lines = 0;  // of the first note's field
    double before = -1, after = -1;
};

bool Measure(CTargetProcess& targets, CCorvana& app, const CKind& kind, HWND target, CFigures& out) {
    DWORD pid = app.Pid();
    HWND main = app.MainWindow();
    std::vector<HWND> notes = NotesOwnedBy(pid, target);
    if (!notes.empty())
        out.lines = (double)SendMessageW(NoteField(notes[0]), EM_GETLINECOUNT, 0, 0);
    for (int i = 0; i < kWarmUpCycles + kCycles; i++) {
        if (i == kWarmUpCycles)
            out.before = PrivateBytes(app.Process().Handle());
        if (!Cycle(targets, pid, main, target)) {
            fprintf(stderr, "%s: cycle %d did not end, %d notes visible\n", kind.name, i,
                    (int)NotesOwnedBy(pid, target).size());
            return false;
        }
    }
    out.after = PrivateBytes(app.Process().Handle());
    return out.before >= 0 && out.after >= 0;
}

}  // namespace

int main() {
    if (!ReadyToRunProgram())
        return 1;
    CTargetProcess targets;
    if (!StartTargets(targets, CORVANA_TARGETS_FROM_BENCH))
        return 1;
    const CKind kinds[] = {
        {"wrapping", "折り返す付箋の窓 - ベンチ", {20, 20, 620, 460}, true},
        {"one line", "一行の付箋の窓 - ベンチ", {640, 20, 1240, 460}, false},
    };
    std::vector<HWND> windows;
    std::vector<CMemletData> notes;
    for (const CKind& kind : kinds) {
        windows.push_back(MakeTarget(targets, kind));
        if (!windows.back()) {
            fprintf(stderr, "the target window did not open\n");
            return 1;
        }
        for (int k = 0; k < kNotesOnWindow; k++)
            notes.push_back(NoteOn(kind, k));
    }
    CProgramFolder folder(L"bench-reattach");
    CCorvana app(folder);
    if (!StartOverNotes(app, folder, std::move(notes), kAnswerMs)) {
        fprintf(stderr, "the program did not start\n");
        return 1;
    }
    const int all = kNotesOnWindow * (int)windows.size();
    if (!WaitFor([&] { return (int)NoteWindows(app.Pid()).size() >= all; }, kAnswerMs)) {
        fprintf(stderr, "%d of %d notes opened\n", (int)NoteWindows(app.Pid()).size(), all);
        app.Kill();
        return 1;
    }
    int failures = 0;
    CFigures figures[2];
    for (size_t i = 0; i < windows.size(); i++)
        if (!Measure(targets, app, kinds[i], windows[i], figures[i]))
            failures++;
    app.Kill();
    WaitFor(NoCorvanaRunning);
    for (HWND w : windows)
        targets.Close(w);

    printf("private bytes kept by hiding and showing a window with %d notes, after %d cycles of warm-up, "
           "over %d cycles\n",
           kNotesOnWindow, kWarmUpCycles, kCycles);
    printf("%-10s %8s %12s %12s %14s %16s\n", "notes", "lines", "before, MB", "after, MB", "per cycle, B",
           "per note, B");
    for (size_t i = 0; i < windows.size(); i++) {
        const CFigures& f = figures[i];
        double kept = f.after - f.before;
        printf("%-10s %8.0f %12.2f %12.2f %14.0f %16.0f\n", kinds[i].name, f.lines, f.before / 1048576.0,
               f.after / 1048576.0, kept / kCycles, kept / kCycles / kNotesOnWindow);
    }
    printf("lines: of the first note's field; per note: per reattach of one note\n");
    printf("goal: flat within noise for both\n");
    return failures ? 1 : 0;
}
