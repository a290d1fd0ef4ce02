// A note's own text font, one GDI font for every note of the same LOGFONT:
// notes mostly keep the font new notes start with, and a font of each
// note's own came to a GDI object a note. A font is made when its first
// holder asks for it and deleted when its last lets it go.
#pragma once
#include <windows.h>

#include <string>

class CMemletFont {
public:
    // Holds nothing.
    CMemletFont() = default;
    // Holds the font of lf; Get() is null when it could not be made.
    explicit CMemletFont(const LOGFONTA& lf);
    ~CMemletFont();
    CMemletFont(const CMemletFont&) = delete;
    CMemletFont& operator=(const CMemletFont&) = delete;

    // Shared: whoever is handed it (a control by WM_SETFONT) never deletes it.
    HFONT Get() const { return m_hFont; }
    void Swap(CMemletFont& other);

private:
    std::string m_key;  // the LOGFONT's bytes
    HFONT m_hFont = nullptr;
};
