/*
 * Drives text into a field the way its user or another program would, and reads back the balloon
 * tip it shows. TypeKeys and Settle bring the field's top-level window forward first, so the keys
 * they press reach this thread's queue. Settle then pumps until a key and a thread message of its
 * own, queued after everything before them, have both been taken off the queue. Two hooks on this
 * thread watch messages: one sees those two marks, and the other keeps the titles given to
 * tooltips, for when a tooltip does not answer TTM_GETTITLE.
 */
#include "text/Entry.h"

#include <commctrl.h>
#include <imm.h>

#include <map>

#include "e2e/Input.h"
#include "framework/TestWindows.h"

void TypeKeys(HWND field, const std::wstring& text) {
    SetForegroundWindow(GetAncestor(field, GA_ROOT));
    SetFocus(field);
    TypeText(text);
}

void Paste(HWND field, const std::wstring& text) {
    if (PutOnClipboard(field, text))
        SendMessageW(field, WM_PASTE, 0, 0);
}

void Compose(HWND field, const std::wstring& text) {
    SetFocus(field);
    HIMC imc = ImmGetContext(field);
    if (!imc)
        return;
    ImmSetOpenStatus(imc, TRUE);
    // The length is given in bytes, two per UTF-16 unit, so 😀 (two units) is 4 bytes.
    ImmSetCompositionStringW(imc, SCS_SETSTR, (void*)text.c_str(), (DWORD)(text.size() * sizeof(wchar_t)), nullptr,
                             0);
    // Completing the composition hands the string to the field as the input method's result; the
    // composition is then closed.
    ImmNotifyIME(imc, NI_COMPOSITIONSTR, CPS_COMPLETE, 0);
    ImmSetOpenStatus(imc, FALSE);
    ImmReleaseContext(field, imc);
}

namespace {

// The marks Settle waits for: a key no field takes, and a thread message.
constexpr WORD kSettleKey = VK_F24;
constexpr UINT kSettleMessage = WM_APP + 0x2E7;
bool g_keySettled = false, g_postSettled = false;

LRESULT CALLBACK SeeSettleMarks(int code, WPARAM wp, LPARAM lp) {
    const MSG& m = *(const MSG*)lp;
    // Only a message removed from the queue counts as taken, so a peek that leaves it queued does
    // not end the wait.
    if (code == HC_ACTION && wp == PM_REMOVE) {
        if (m.message == WM_KEYUP && m.wParam == kSettleKey)
            g_keySettled = true;
        // A null hwnd tells the thread message apart from one sent to a window.
        if (m.message == kSettleMessage && !m.hwnd)
            g_postSettled = true;
    }
    return CallNextHookEx(nullptr, code, wp, lp);
}

}  // namespace

bool Settle(HWND field) {
    HHOOK hook = SetWindowsHookExW(WH_GETMESSAGE, SeeSettleMarks, nullptr, GetCurrentThreadId());
    g_keySettled = g_postSettled = false;
    SetForegroundWindow(GetAncestor(field, GA_ROOT));
    // Both marks are queued after any input already typed and any message already posted, so
    // seeing both means those came first.
    PostThreadMessageW(GetCurrentThreadId(), kSettleMessage, 0, 0);
    PressKeys({kSettleKey});
    bool settled = PumpUntil([] { return g_keySettled && g_postSettled; });
    UnhookWindowsHookEx(hook);
    return settled;
}

namespace {

// The titles given to the tooltips of this thread.
std::map<HWND, std::wstring> g_titles;

LRESULT CALLBACK SeeTitles(int code, WPARAM wp, LPARAM lp) {
    const CWPSTRUCT& m = *(const CWPSTRUCT*)lp;
    if (code == HC_ACTION && m.message == TTM_SETTITLEW && m.lParam)
        g_titles[m.hwnd] = (const wchar_t*)m.lParam;
    return CallNextHookEx(nullptr, code, wp, lp);
}
// Installed once, on the thread that initializes this file, so only that thread's tooltips are
// recorded.
const HHOOK g_titleHook = SetWindowsHookExW(WH_CALLWNDPROC, SeeTitles, nullptr, GetCurrentThreadId());

}  // namespace

std::wstring TipTitle(HWND tip) {
    wchar_t buf[256] = {};
    TTGETTITLE t{};
    t.dwSize = sizeof t;
    t.cch = 256;
    t.pszTitle = buf;
    SendMessageW(tip, TTM_GETTITLE, 0, (LPARAM)&t);
    if (buf[0])
        return buf;
    // Not answered (Wine): the title it was given.
    auto it = g_titles.find(tip);
    return it == g_titles.end() ? std::wstring() : it->second;
}

std::wstring TipText(HWND tip) {
    wchar_t buf[512] = {};
    TTTOOLINFOW ti{};
    ti.cbSize = sizeof ti;
    ti.lpszText = buf;
    // With index 0, TTM_ENUMTOOLSW fills ti with the first tool's identity, which TTM_GETTEXTW
    // needs; no tool gives an empty text.
    if (!SendMessageW(tip, TTM_ENUMTOOLSW, 0, (LPARAM)&ti))
        return {};
    // The pointer and first unit are reset because the enumeration may have written to both.
    buf[0] = 0;
    ti.lpszText = buf;
    SendMessageW(tip, TTM_GETTEXTW, 512, (LPARAM)&ti);
    return buf;
}
