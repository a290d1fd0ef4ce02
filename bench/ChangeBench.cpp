// What one change of the note list costs in the real program with 1,000
// and with 10,000 stored notes: a window of another process closing with
// 20 notes on it, a paste by the hot key, and one note's window closing.
//
// The program runs from a copy of its folder, its data file written through
// its own save chain; the target windows are corvana_targets.exe's. Each
// change is timed from the action until what it does is seen from outside
// (the notes gone, the new count shown) and the main window answers a
// harmless message again: until then the program answers nobody.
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
#include "framework/TargetProcess.h"
#include "framework/Trace.h"
#include "panel/ControlDlg.h"
#include "res/resource.h"

namespace {

constexpr int kRuns = 5;            // the median of these
constexpr int kNotesOnWindow = 20;  // on each window that closes with many
constexpr DWORD kGapMs = 1200;      // between two changes: more than two ticks, and the hot key released
constexpr DWORD kAnswerMs = 120000;
const char kTargetsExeName[] = "CORVANA_TARGETS.EXE";

std::string ManyTitle(int i) { return "二十枚の窓 " + std::to_string(i) + " - ベンチ"; }
std::string OneTitle(int i) { return "一枚の窓 " + std::to_string(i) + " - ベンチ"; }
const char kPasteTitle[] = "貼る窓 - ベンチ";

RECT ManyRect(int i) { return RECT{20 + i * 250, 20, 20 + i * 250 + 240, 320}; }
RECT OneRect(int i) { return RECT{20 + i * 250, 340, 20 + i * 250 + 240, 500}; }
const RECT kPasteRect{800, 340, 1200, 640};

// A note that comes back on the helper's window of this title, at this place.
CMemletData NoteOn(const std::string& title, const RECT& target, int k) {
    CMemletData d;
    d.m_strTitle = title;
    d.m_strExeName = kTargetsExeName;
    d.m_nProcessFlag = 1;
    d.m_nTitleFlag = 1;
    d.m_nFull = 1;
    d.m_rectTarget = target;
    LONG x = target.left + 10 + (k % 4) * 8, y = target.top + 30 + (k / 4) * 10;
    d.m_rectWin = {x, y, x + 150, y + 50};
    d.m_strText = title + " のメモ " + std::to_string(k);
    return d;
}

HWND MakeTarget(CTargetProcess& targets, const std::string& title, const RECT& r) {
    TargetArgs a;
    a.title = title;
    a.x = r.left;
    a.y = r.top;
    a.cx = r.right - r.left;
    a.cy = r.bottom - r.top;
    return targets.Create(a);
}

// The main window answers; false when it did not in time.
bool Answers(HWND main) {
    DWORD_PTR answer = 0;
    return SendMessageTimeoutW(main, WM_NULL, 0, 0, SMTO_NORMAL, kAnswerMs, &answer) != 0;
}

// Seconds from the action until done holds and the main window answers,
// or -1.
template <class Act, class Done>
double TimeChange(HWND main, Act&& act, Done&& done) {
    double t0 = Now();
    if (!act())
        return -1;
    if (!WaitFor(done, kAnswerMs) || !Answers(main))
        return -1;
    return Now() - t0;
}

struct CFigures {
    double closeMany = -1, paste = -1, closeOne = -1;
};

// One size: the program started over count stored notes, the changes timed.
bool Measure(CTargetProcess& targets, int count, CFigures& out) {
    std::vector<HWND> many, one;
    for (int i = 0; i < kRuns; i++) {
        many.push_back(MakeTarget(targets, ManyTitle(i), ManyRect(i)));
        one.push_back(MakeTarget(targets, OneTitle(i), OneRect(i)));
    }
    HWND pasteOn = MakeTarget(targets, kPasteTitle, kPasteRect);
    for (HWND w : many)
        if (!w)
            return false;
    for (HWND w : one)
        if (!w)
            return false;
    if (!pasteOn)
        return false;

    std::vector<CMemletData> notes;
    for (int i = 0; i < kRuns; i++) {
        for (int k = 0; k < kNotesOnWindow; k++)
            notes.push_back(NoteOn(ManyTitle(i), ManyRect(i), k));
        notes.push_back(NoteOn(OneTitle(i), OneRect(i), 0));
    }
    const int open = (int)notes.size();
    std::vector<CMemletData> stored = StoredNotes(count - open);
    notes.insert(notes.end(), stored.begin(), stored.end());

    CProgramFolder folder(L"bench-change");
    CCorvana app(folder);
    if (!StartOverNotes(app, folder, std::move(notes), kAnswerMs)) {
        fprintf(stderr, "%d notes: the program did not start\n", count);
        return false;
    }
    DWORD pid = app.Pid();
    HWND main = app.MainWindow();
    HWND panel = FindPanel(main);
    HWND countText = panel ? GetDlgItem(panel, IDC_STATIC_COUNT) : nullptr;
    bool ok = countText != nullptr;
    auto notesOpen = [&] { return (int)NoteWindows(pid).size(); };
    // Every note open on its window first.
    if (ok && !WaitFor([&] { return notesOpen() >= open; }, kAnswerMs)) {
        fprintf(stderr, "%d notes: %d of %d notes opened\n", count, notesOpen(), open);
        ok = false;
    }
    WaitPumping(nullptr, kGapMs);

    std::vector<double> closeMany, paste, closeOne;
    int left = open, listed = count;
    for (int i = 0; ok && i < kRuns; i++) {
        left -= kNotesOnWindow;
        double t = TimeChange(
            main, [&] { return targets.Close(many[i]); }, [&] { return notesOpen() <= left; });
        if (t < 0) {
            fprintf(stderr, "%d notes: the window with %d notes closed, %d notes still open\n", count,
                    kNotesOnWindow, notesOpen());
            ok = false;
            break;
        }
        closeMany.push_back(t);
        WaitPumping(nullptr, kGapMs);
    }
    for (int i = 0; ok && i < kRuns; i++) {
        listed++;
        char expected[64];
        snprintf(expected, sizeof expected, "現在：%d 枚", listed);
        double t = TimeChange(
            main,
            [&] {
                // The hot key pastes on the window in front.
                return targets.Foreground(pasteOn) && PostMessageW(panel, WM_HOTKEY, IDHOT_PAST, 0);
            },
            [&] { return TextOf(countText) == expected; });
        if (t < 0) {
            fprintf(stderr, "%d notes: the paste did not show; the count reads %s\n", count,
                    TextOf(countText).c_str());
            ok = false;
            break;
        }
        paste.push_back(t);
        // Its note opens on the next tick.
        left++;
        WaitPumping(nullptr, kGapMs);
    }
    // Let the pasted notes open before counting on the notes.
    if (ok)
        WaitFor([&] { return notesOpen() >= left; }, kAnswerMs);
    left = notesOpen();
    for (int i = 0; ok && i < kRuns; i++) {
        left--;
        double t = TimeChange(
            main, [&] { return targets.Close(one[i]); }, [&] { return notesOpen() <= left; });
        if (t < 0) {
            fprintf(stderr, "%d notes: the window with one note closed, %d notes still open\n", count, notesOpen());
            ok = false;
            break;
        }
        closeOne.push_back(t);
        WaitPumping(nullptr, kGapMs);
    }
    app.Kill();
    WaitFor(NoCorvanaRunning);
    for (HWND w : many)
        targets.Close(w);
    for (HWND w : one)
        targets.Close(w);
    targets.Close(pasteOn);
    out.closeMany = Median(closeMany);
    out.paste = Median(paste);
    out.closeOne = Median(closeOne);
    return ok;
}

void Row(const char* what, double small, double large) {
    char ratio[16] = "n/a";
    if (small > 0 && large > 0)
        snprintf(ratio, sizeof ratio, "%.2f", large / small);
    printf("%-44s %10.0f %10.0f %8s\n", what, small * 1000, large * 1000, ratio);
}

}  // namespace

int main() {
    if (!ReadyToRunProgram())
        return 1;
    CTargetProcess targets;
    if (!StartTargets(targets, CORVANA_TARGETS_FROM_BENCH))
        return 1;
    int failures = 0;
    CFigures small, large;
    if (!Measure(targets, 1000, small))
        failures++;
    if (!Measure(targets, 10000, large))
        failures++;
    printf("one change of the note list until the main window answers again, ms, median of %d\n", kRuns);
    printf("%-44s %10s %10s %8s\n", "", "1,000", "10,000", "x");
    Row("window closing with 20 notes on it", small.closeMany, large.closeMany);
    Row("paste by the hot key, until the count shows", small.paste, large.paste);
    Row("window closing with one note on it", small.closeOne, large.closeOne);
    printf("stored notes in all, those on the windows included; the tracking tick comes every 500 ms, so a "
           "window's closing is seen up to that much later\n");
    printf("goal: each at most 1.5 times from 1,000 to 10,000 notes\n");
    return failures ? 1 : 0;
}
