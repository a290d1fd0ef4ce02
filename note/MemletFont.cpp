#include "note/MemletFont.h"

#include <cstring>
#include <map>
#include <utility>

namespace {

struct Shared {
    HFONT font;
    int holders;
};
// By the LOGFONT's bytes. Notes live on the program's one window thread:
// the table needs no lock.
std::map<std::string, Shared> g_fonts;

// The face name's bytes after its end count for nothing.
std::string KeyOf(const LOGFONTA& lf) {
    LOGFONTA clean = lf;
    size_t n = strnlen(lf.lfFaceName, LF_FACESIZE);
    memset(clean.lfFaceName + n, 0, LF_FACESIZE - n);
    return std::string((const char*)&clean, sizeof clean);
}

}  // namespace

CMemletFont::CMemletFont(const LOGFONTA& lf) : m_key(KeyOf(lf)) {
    auto found = g_fonts.find(m_key);
    if (found != g_fonts.end()) {
        found->second.holders++;
        m_hFont = found->second.font;
        return;
    }
    m_hFont = CreateFontIndirectA(&lf);
    if (m_hFont)
        g_fonts.emplace(m_key, Shared{m_hFont, 1});
}

CMemletFont::~CMemletFont() {
    if (!m_hFont)
        return;
    auto found = g_fonts.find(m_key);
    if (found == g_fonts.end() || --found->second.holders)
        return;
    DeleteObject(found->second.font);
    g_fonts.erase(found);
}

void CMemletFont::Swap(CMemletFont& other) {
    std::swap(m_key, other.m_key);
    std::swap(m_hFont, other.m_hFont);
}
