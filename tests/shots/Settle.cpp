/*
 * Lets screenshot tests wait until the screen holds still before saving a bitmap. Pump runs the
 * message loop for a while, and AllPainted looks for pending update regions in this process's
 * windows. CStillPicture compares each screen capture with the one before. SaveWhenStill repeats
 * these until two captures match with everything painted, or until 10 seconds pass. For a sheet
 * shown inside a modal loop that run() enters, SaveFromInsideLoop does the same work from a timer
 * callback through g_loopSheet, then calls close to end the loop; SaveBoxSheet uses it for a
 * message box.
 */
#include "shots/Settle.h"

#include <cstdio>
#include <memory>
#include <vector>

#include "framework/App.h"
#include "framework/MessageBoxes.h"
#include "framework/Pixels.h"

void Pump(DWORD ms) {
    // The deadline is compared by signed difference, so it survives the tick count wrapping. For
    // example, now 0xFFFFFFF0 plus 100 gives an end of 0x54, and (LONG)(now - end) stays negative
    // until that end has passed.
    DWORD end = GetTickCount() + ms;
    // A 20 ms windowless timer makes GetMessageW return at least that often, so the deadline is
    // checked even when nothing else arrives.
    UINT_PTR timer = SetTimer(nullptr, 0, 20, nullptr);
    while ((LONG)(GetTickCount() - end) < 0) {
        MSG msg;
        if (GetMessageW(&msg, nullptr, 0, 0) <= 0)
            break;
        // The application's pre-translation gets first look, as in its own loop; a true result
        // skips translate and dispatch.
        if (!AppPreTranslateMessage(msg)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    }
    KillTimer(nullptr, timer);
}

namespace {

// A visible window with a non-empty update region counts as unpainted. Hidden windows are skipped
// together with their children. Returning FALSE stops the enumeration once anything is found.
BOOL CALLBACK FindUnpainted(HWND hwnd, LPARAM found) {
    if (!IsWindowVisible(hwnd))
        return TRUE;
    if (GetUpdateRect(hwnd, nullptr, FALSE)) {
        *(bool*)found = true;
        return FALSE;
    }
    EnumChildWindows(hwnd, FindUnpainted, found);
    return !*(bool*)found;
}

// Only top-level windows of this process are examined, and below them their children.
BOOL CALLBACK FindUnpaintedOfProcess(HWND hwnd, LPARAM found) {
    DWORD pid = 0;
    GetWindowThreadProcessId(hwnd, &pid);
    if (pid != GetCurrentProcessId())
        return TRUE;
    return FindUnpainted(hwnd, found);
}

}  // namespace

bool AllPainted() {
    bool unpainted = false;
    EnumWindows(FindUnpaintedOfProcess, (LPARAM)&unpainted);
    return !unpainted;
}

namespace {

constexpr DWORD kStillMs = 200;
constexpr DWORD kDeadlineMs = 10000;

bool Before(DWORD deadline) { return (LONG)(GetTickCount() - deadline) < 0; }

// Pictures of a part of the screen, one after the other.
class CStillPicture {
public:
    // A new picture of r; true when everything is painted and it is like the
    // one before. Its picture is then Last().
    bool Take(const RECT& r) {
        bool painted = AllPainted();
        std::unique_ptr<CPixels> now = ScreenPicture(r);
        if (!now)
            return false;
        // The first Take always returns false because there is nothing to compare with, so at
        // least two captures are needed. A capture taken while something was unpainted still
        // becomes the next reference.
        bool still = painted && m_last && now->SameAs(*m_last);
        m_last = std::move(now);
        return still;
    }
    const CPixels* Last() const { return m_last.get(); }

private:
    std::unique_ptr<CPixels> m_last;
};

// When the screen never held still, the last picture is still saved and a note goes to stderr. The
// result is false only when there is no picture or the write fails.
bool Save(const CPixels* picture, const char* file, bool still) {
    if (!still)
        fprintf(stderr, "the sheet did not hold still: the last picture is saved\n");
    return picture && picture->SaveBmp(file);
}

}  // namespace

bool SaveWhenStill(const char* file, const RECT& r) {
    Pump(500);
    CStillPicture picture;
    DWORD deadline = GetTickCount() + kDeadlineMs;
    bool still = false;
    // After the deadline the loop ends with the last capture, and still stays false.
    while (!(still = picture.Take(r)) && Before(deadline))
        Pump(kStillMs);
    return Save(picture.Last(), file, still);
}

namespace {

// This state is shared with the timer callback. The std::function pointers refer to arguments of
// SaveFromInsideLoop and are valid only while it runs.
struct CLoopSheet {
    const char* file = nullptr;
    const std::function<bool(RECT&)>* shown = nullptr;
    const std::function<void()>* close = nullptr;
    DWORD deadline = 0;
    CStillPicture picture;
    bool saved = false;
};
CLoopSheet* g_loopSheet;

void CALLBACK OnLoopSheetTick(HWND, UINT, UINT_PTR id, DWORD) {
    CLoopSheet& sheet = *g_loopSheet;
    // Lateness is judged before shown is asked, so a tick that finds the sheet just at the
    // deadline still ends the wait.
    bool late = !Before(sheet.deadline);
    RECT r{};
    bool still = false;
    // shown returns true once the sheet is up and fills r. When the sheet is late and not reported
    // shown but r is non-empty, one last picture is taken anyway.
    if ((*sheet.shown)(r))
        still = sheet.picture.Take(r);
    else if (late && r.right > r.left)
        sheet.picture.Take(r);
    if (!still && !late)
        return;
    // The timer is killed before close, so no further tick fires on state that is about to go
    // away.
    KillTimer(nullptr, id);
    sheet.saved = Save(sheet.picture.Last(), sheet.file, still);
    (*sheet.close)();
}

}  // namespace

bool SaveFromInsideLoop(const char* file, const std::function<bool(RECT&)>& shown,
                        const std::function<void()>& close, const std::function<void()>& run) {
    CLoopSheet sheet;
    sheet.file = file;
    sheet.shown = &shown;
    sheet.close = &close;
    sheet.deadline = GetTickCount() + kDeadlineMs;
    g_loopSheet = &sheet;
    // The callback runs only while run() dispatches messages, for example inside its modal loop.
    UINT_PTR timer = SetTimer(nullptr, 0, kStillMs, OnLoopSheetTick);
    run();
    KillTimer(nullptr, timer);
    g_loopSheet = nullptr;
    return sheet.saved;
}

bool SaveBoxSheet(const char* file, HWND over, const std::function<void()>& raise) {
    HWND box = nullptr;
    auto shown = [&](RECT& r) {
        // The first call that finds a box only moves it and returns false, so the first picture is
        // taken on a later tick, after the move.
        if (!box) {
            std::vector<HWND> boxes = OpenMessageBoxes();
            if (boxes.empty())
                return false;
            box = boxes[0];
            // Where the user sees it: over the window that asked.
            int x = 40, y = 40;
            if (over) {
                RECT b, o;
                GetWindowRect(box, &b);
                GetWindowRect(over, &o);
                // The box is centred on the window: with a window spanning 0 to 400 and a box 200
                // wide, x = 200 - 100 = 100.
                x = (o.left + o.right) / 2 - (b.right - b.left) / 2;
                y = (o.top + o.bottom) / 2 - (b.bottom - b.top) / 2;
            }
            SetWindowPos(box, HWND_TOP, x, y, 0, 0, SWP_NOSIZE);
            return false;
        }
        GetWindowRect(box, &r);
        if (over) {
            RECT o;
            GetWindowRect(over, &o);
            UnionRect(&r, &r, &o);
        }
        // The picture covers the box together with the window it was placed over, plus a 10 pixel
        // margin.
        InflateRect(&r, 10, 10);
        return true;
    };
    bool saved = SaveFromInsideLoop(
        file, shown, [&] { PostMessageW(box, WM_COMMAND, IDOK, 0); }, raise);
    if (!box)
        fprintf(stderr, "the box did not come\n");
    return saved;
}
