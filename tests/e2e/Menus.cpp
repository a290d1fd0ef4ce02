#include "e2e/Menus.h"

#include <sstream>

#include "e2e/CorvanaProcess.h"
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

bool OpenIconMenu(HWND main) {
    // Far enough from the screen's right and bottom edges for the menu.
    return MoveCursorTo(POINT{600, 200}) && PostMessageW(main, kTrayNotify, 0, WM_RBUTTONUP) != 0;
}

testing::AssertionResult ChooseFromMenu(DWORD pid, WORD end, int steps) {
    constexpr DWORD kAgainMs = 5000;
    HWND menu = nullptr;
    if (!WaitFor([&] { return (menu = OpenMenuOf(pid)) != nullptr; }))
        return testing::AssertionFailure() << "no menu";
    // Keys go to the thread in front, which must be the menu's.
    if (!WaitFor([&] { return ProgramInFront(pid); }))
        return testing::AssertionFailure() << "the program is not in front of its menu";
    // An item under the mouse is highlighted by it, before the keys or
    // between them, and the mouse does not move while the menu is open. Wine
    // moves a menu that does not fit below the cursor up over it, where
    // Windows opens it above: the tests open it where it fits.
    const RECT r = WindowRect(menu);
    const int height = r.bottom - r.top;
    POINT mouse{};
    GetCursorPos(&mouse);
    RECT items = r;
    InflateRect(&items, -GetSystemMetrics(SM_CXFIXEDFRAME), -GetSystemMetrics(SM_CYFIXEDFRAME));
    if (PtInRect(&items, mouse))
        return testing::AssertionFailure() << "the menu (" << r << ") lies under the mouse (" << mouse.x << ", "
                                           << mouse.y << ")";
    // Home or End starts from a known item whatever was highlighted.
    const bool down = end == VK_HOME;
    CMenuHighlight was;
    for (int i = 0; i <= steps; i++) {
        const WORD key = i == 0 ? end : down ? VK_DOWN : VK_UP;
        CMenuHighlight now;
        // Home highlights the first item and End the last, none fitting
        // between it and the menu's edge; each arrow the next that way.
        auto moved = [&] {
            now = HighlightOf(menu);
            if (now.top < 0)
                return false;
            const int item = now.bottom - now.top;
            if (i == 0)
                return down ? now.top < item : height - now.bottom < item;
            return down ? now.top > was.top : now.top < was.top;
        };
        // Home and End land on one item however often they come: one lost on
        // the way is pressed again. An arrow is pressed once.
        bool ok = false;
        if (i == 0) {
            ok = PressKeyUntil(key, moved, kAgainMs);
        } else {
            if (!PressKeys({key}))
                return testing::AssertionFailure() << "key " << i + 1 << " not sent";
            ok = WaitFor(moved);
        }
        if (!ok)
            return testing::AssertionFailure() << "key " << i + 1 << " of " << steps + 1
                                               << " did not move the highlight (" << Describe(was) << " before, "
                                               << Describe(now) << " after, of " << height << " rows; the menu "
                                               << (IsWindowVisible(menu) ? "open" : "closed") << ")";
        was = now;
    }
    if (!PressKeys({VK_RETURN}))
        return testing::AssertionFailure() << "Return not sent";
    if (!WaitFor([&] { return !IsWindowVisible(menu); }))
        return testing::AssertionFailure() << "the menu stayed open after Return";
    return testing::AssertionSuccess();
}
