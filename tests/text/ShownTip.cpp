/*
 * Finds a visible tooltip among this thread's top-level windows, comparing the class name
 * case-insensitively and stopping at the first match.
 */
#include "text/ShownTip.h"

#include <commctrl.h>

namespace {

BOOL CALLBACK FindTip(HWND hwnd, LPARAM lp) {
    wchar_t cls[64] = {};
    GetClassNameW(hwnd, cls, 64);
    if (IsWindowVisible(hwnd) && _wcsicmp(cls, TOOLTIPS_CLASSW) == 0) {
        *(HWND*)lp = hwnd;
        return FALSE;
    }
    return TRUE;
}

}  // namespace

HWND ShownTip() {
    HWND tip = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), FindTip, (LPARAM)&tip);
    return tip;
}
