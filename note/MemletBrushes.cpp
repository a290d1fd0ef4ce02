/*
 * Keeps one process-wide brush set behind a holder count. The first CMemletBrushes constructed
 * creates every brush and later ones only count. The destructor that brings the count to zero
 * deletes them, so a later holder makes a fresh set.
 */
#include "note/MemletBrushes.h"

#include "model/MemletLook.h"
#include "note/ArrowWin.h"
#include "note/PointWin.h"

namespace {

// Notes live on the program's one window thread: the count needs no lock.
struct BrushSet {
    int holders = 0;
    HBRUSH pickBar[kPickBarRows]{};
    HBRUSH back[kBackRows]{};
    HBRUSH arrowKey = nullptr;
    HBRUSH pointYellow = nullptr;
};
BrushSet g_brushes;

}  // namespace

CMemletBrushes::CMemletBrushes() {
    // Post-increment: only a holder that finds the count at zero creates the brushes.
    if (g_brushes.holders++)
        return;
    for (int i = 0; i < kPickBarRows; i++)
        g_brushes.pickBar[i] = CreateSolidBrush(PickBarColor(i));
    for (int i = 0; i < kBackRows; i++)
        g_brushes.back[i] = CreateSolidBrush(BackColor(i));
    g_brushes.arrowKey = CreateSolidBrush(kArrowKey);
    g_brushes.pointYellow = CreateSolidBrush(kPointYellow);
}

CMemletBrushes::~CMemletBrushes() {
    // Pre-decrement: only the holder that brings the count to zero deletes them.
    if (--g_brushes.holders)
        return;
    auto drop = [](HBRUSH& b) {
        DeleteObject(b);
        // Nulling the handles makes the accessors return null rather than a deleted handle once no
        // holder is left.
        b = nullptr;
    };
    for (HBRUSH& b : g_brushes.pickBar)
        drop(b);
    for (HBRUSH& b : g_brushes.back)
        drop(b);
    drop(g_brushes.arrowKey);
    drop(g_brushes.pointYellow);
}

// The colour index is mapped to a row by PickBarRow and BackRow before the array is indexed.
HBRUSH CMemletBrushes::PickBar(int color) const { return g_brushes.pickBar[PickBarRow(color)]; }
HBRUSH CMemletBrushes::Back(int bkColor) const { return g_brushes.back[BackRow(bkColor)]; }
HBRUSH CMemletBrushes::ArrowKey() const { return g_brushes.arrowKey; }
HBRUSH CMemletBrushes::PointYellow() const { return g_brushes.pointYellow; }
