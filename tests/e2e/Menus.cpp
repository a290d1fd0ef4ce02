#include "e2e/Menus.h"

#include <sstream>

#include "e2e/CorvanaWindows.h"
#include "e2e/Input.h"
#include "e2e/Waiting.h"
#include "framework/Pixels.h"

namespace {

bool IsHighlight(COLORREF c) { return c == GetSysColor(COLOR_MENUHILIGHT) || c == GetSysColor(COLOR_HIGHLIGHT); }

// More than half of the row is the highlight's colour: the text drawn on
// it takes the rest.
bool RowHighlighted(const CPixels& pixels, int y) {
    int n = 0;
    for (int x = 0; x < pixels.Width(); x++)
        if (IsHighlight(pixels.Colour(x, y)))
            n++;
    return n * 2 > pixels.Width();
}

bool ProgramInFront(DWORD pid) {
    DWORD front = 0;
    GetWindowThreadProcessId(GetForegroundWindow(), &front);
    return front == pid;
}

std::string Describe(const CMenuHighlight& h) {
    if (h.top < 0)
        return "none";
    std::ostringstream s;
    s << "rows " << h.top << " to " << h.bottom;
    return s.str();
}

}  // namespace

CMenuHighlight HighlightOf(HWND menu) {
    CMenuHighlight h;
    std::unique_ptr<CPixels> pixels = ScreenPicture(WindowRect(menu));
    if (!pixels)
        return h;
    for (int y = 0; y < pixels->Height(); y++) {
        bool on = RowHighlighted(*pixels, y);
        if (on && h.top < 0)
            h.top = y;
        if (!on && h.top >= 0) {
            h.bottom = y;
            return h;
        }
    }
    if (h.top >= 0)
        h.bottom = pixels->Height();
    return h;
}

HWND OpenMenuOf(DWORD pid) {
    HWND last = nullptr;
    for (HWND hwnd : TopLevelWindows(pid))
        if (ClassOf(hwnd) == L"#32768" && IsWindowVisible(hwnd))
            last = hwnd;
    return last;
}

testing::AssertionResult ChooseFromMenu(DWORD pid, WORD key, int times) {
    HWND menu = nullptr;
    if (!WaitFor([&] { return (menu = OpenMenuOf(pid)) != nullptr; }))
        return testing::AssertionFailure() << "no menu";
    // Keys go to the thread in front, which must be the menu's.
    if (!WaitFor([&] { return ProgramInFront(pid); }))
        return testing::AssertionFailure() << "the program is not in front of its menu";
    CMenuHighlight was = HighlightOf(menu);
    for (int i = 1; i <= times; i++) {
        if (!PressKeys({key}))
            return testing::AssertionFailure() << "key " << i << " not sent";
        CMenuHighlight now;
        auto moved = [&] {
            now = HighlightOf(menu);
            return now.top >= 0 && (was.top < 0 || (key == VK_UP ? now.top < was.top : now.top > was.top));
        };
        if (!WaitFor(moved))
            return testing::AssertionFailure() << "key " << i << " of " << times << " did not move the highlight ("
                                               << Describe(was) << " before, " << Describe(now) << " after; the menu "
                                               << (IsWindowVisible(menu) ? "open" : "closed") << ")";
        was = now;
    }
    if (!PressKeys({VK_RETURN}))
        return testing::AssertionFailure() << "Return not sent";
    if (!WaitFor([&] { return !IsWindowVisible(menu); }))
        return testing::AssertionFailure() << "the menu stayed open after Return";
    return testing::AssertionSuccess();
}
