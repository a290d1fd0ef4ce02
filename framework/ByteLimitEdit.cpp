#include "framework/ByteLimitEdit.h"

#include "framework/EditByteLimit.h"
#include "framework/Text.h"

void CByteLimitEdit::SetLimitedText(const std::string& text) {
    std::string cut = m_nByteLimit ? MbCut(text, m_nByteLimit) : text;
    m_bReplacing = true;  // the new text is the baseline, not a change to trim
    SetText(cut);
    m_bReplacing = false;
    m_accepted = GetWindowTextWide(m_hWnd);
}

void CByteLimitEdit::EnforceByteLimit() {
    if (!m_nByteLimit || m_bReplacing)
        return;
    std::wstring now = GetWindowTextWide(m_hWnd);
    DWORD selStart = 0, selEnd = 0;
    Send(EM_GETSEL, (WPARAM)&selStart, (LPARAM)&selEnd);
    size_t start = 0, count = 0;
    if (FindOverflow(m_accepted, now, selEnd, m_nByteLimit, start, count)) {
        ReplaceRun(start, count, L"");
        now = GetWindowTextWide(m_hWnd);
    }
    m_accepted = std::move(now);
}

LRESULT CByteLimitEdit::WindowProc(UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
    case WM_GETDLGCODE:
        // The dialog manager selects an edit's whole text when it gives it
        // the focus; a key typed then would replace all of it.
        return CStoredTextEdit::WindowProc(msg, wp, lp) & ~DLGC_HASSETSEL;
    case WM_PASTE:
    case EM_REPLACESEL:
    case WM_IME_COMPOSITION:
        if (m_nByteLimit)
            return WithoutControlLimit(msg, wp, lp);
        break;
    }
    return CStoredTextEdit::WindowProc(msg, wp, lp);
}

LRESULT CByteLimitEdit::WithoutControlLimit(UINT msg, WPARAM wp, LPARAM lp) {
    // The control's own limit counts the UTF-16 units of what goes in, what
    // CP932 cannot hold among them: it would cut characters that fit. All of
    // it goes in, and the change is then left as it is stored and cut to the
    // byte limit, within which the control's limit holds too.
    LRESULT limit = DefaultProc(EM_GETLIMITTEXT, 0, 0);
    DefaultProc(EM_SETLIMITTEXT, 0, 0);
    LRESULT result = CStoredTextEdit::WindowProc(msg, wp, lp);
    DefaultProc(EM_SETLIMITTEXT, (WPARAM)limit, 0);
    return result;
}

bool CByteLimitEdit::OnReflectCommand(int code) {
    // What CP932 cannot hold goes first, then what is over the limit.
    CStoredTextEdit::OnReflectCommand(code);
    if (code == EN_UPDATE || code == EN_CHANGE)
        EnforceByteLimit();
    return false;
}
