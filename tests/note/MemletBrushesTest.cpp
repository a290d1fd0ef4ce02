// The brushes the notes paint with are one set for the process: every note,
// leader line and handle hands back the same brushes, of the notes' own
// colours; they stay while any note is open and are deleted with the last.
#include <gtest/gtest.h>

#include <vector>

#include "framework/TestWindows.h"
#include "model/MemletLook.h"
#include "note/ArrowWin.h"
#include "note/NoteFixture.h"
#include "res/resource.h"

namespace {

// What the window answers to a WM_CTLCOLOR* message, as the system asks
// while it paints.
class CScratchDC {
public:
    CScratchDC() : m_dc(CreateCompatibleDC(nullptr)) {}
    ~CScratchDC() { DeleteDC(m_dc); }
    HBRUSH Ask(HWND hwnd, UINT msg, HWND ctl) const {
        return (HBRUSH)SendMessageW(hwnd, msg, (WPARAM)m_dc, (LPARAM)ctl);
    }

private:
    HDC m_dc;
};

// The brushes one note is painted with.
struct NoteBrushes {
    HBRUSH pickBar = nullptr;
    HBRUSH back = nullptr;
    HBRUSH arrowKey = nullptr;
    HBRUSH startYellow = nullptr;
    HBRUSH endYellow = nullptr;
    std::vector<HBRUSH> All() const { return {pickBar, back, arrowKey, startYellow, endYellow}; }
};

NoteBrushes BrushesOf(CMemletWin* win) {
    CScratchDC dc;
    NoteBrushes b;
    b.pickBar = dc.Ask(win->m_hWnd, WM_CTLCOLORSTATIC, win->m_stPickBar.m_hWnd);
    b.back = dc.Ask(win->m_hWnd, WM_CTLCOLORDLG, win->m_hWnd);
    if (CArrowWin* line = win->m_pArrowWin) {
        b.arrowKey = dc.Ask(line->m_hWnd, WM_CTLCOLORDLG, line->m_hWnd);
        b.startYellow = dc.Ask(line->m_pointStart.m_hWnd, WM_CTLCOLORDLG, line->m_pointStart.m_hWnd);
        b.endYellow = dc.Ask(line->m_pointEnd.m_hWnd, WM_CTLCOLORDLG, line->m_pointEnd.m_hWnd);
    }
    return b;
}

// A solid brush of this colour, or CLR_INVALID when it is no brush.
COLORREF ColourOf(HBRUSH brush) {
    LOGBRUSH lb{};
    if (GetObjectType(brush) != OBJ_BRUSH || GetObjectW(brush, sizeof lb, &lb) != sizeof lb || lb.lbStyle != BS_SOLID)
        return CLR_INVALID;
    return lb.lbColor;
}

void ExpectPaintedAs(const NoteBrushes& b, const NoteLook& look) {
    EXPECT_EQ(PickBarColor(look.color), ColourOf(b.pickBar));
    EXPECT_EQ(BackColor(look.bkColor), ColourOf(b.back));
    EXPECT_EQ(kArrowKey, ColourOf(b.arrowKey));
    EXPECT_EQ(kPointYellow, ColourOf(b.startYellow));
    EXPECT_EQ(kPointYellow, ColourOf(b.endYellow));
}

void ExpectSame(const NoteBrushes& a, const NoteBrushes& b) {
    EXPECT_EQ(a.pickBar, b.pickBar);
    EXPECT_EQ(a.back, b.back);
    EXPECT_EQ(a.arrowKey, b.arrowKey);
    EXPECT_EQ(a.startYellow, b.startYellow);
    EXPECT_EQ(a.endYellow, b.endYellow);
}

NoteLook WithLine(int i) {
    NoteLook look;
    look.color = 3;
    look.bkColor = 2;
    look.rect = Offset(look.rect, i * 20, i * 20);
    look.arrow.m_nArwFlag = 1;
    return look;
}

}  // namespace

TEST_F(NoteTest, NotesShareTheirBrushesUntilTheLastGoesAndMakeThemAgainAfter) {
    const int kNotes = 3;
    std::vector<CMemletWin*> notes;
    for (int i = 0; i < kNotes; i++) {
        CMemletWin* win = Open(WithLine(i));
        ASSERT_TRUE(win && win->m_pArrowWin);
        notes.push_back(win);
    }
    const NoteBrushes shared = BrushesOf(notes[0]);
    ExpectPaintedAs(shared, WithLine(0));
    for (int i = 1; i < kNotes; i++)
        ExpectSame(shared, BrushesOf(notes[i]));

    // The first note made them and goes first; the others paint on.
    for (int i = 0; i < kNotes; i++) {
        notes[i]->DestroyWindow();
        PumpPending();
        for (int k = i + 1; k < kNotes; k++) {
            ExpectSame(shared, BrushesOf(notes[k]));
            ExpectPaintedAs(shared, WithLine(k));
        }
    }
    for (HBRUSH b : shared.All())
        EXPECT_EQ(0u, GetObjectType(b)) << "a brush outlived the last note";

    // The next note makes a set of its own.
    CMemletWin* again = Open(WithLine(0));
    ASSERT_TRUE(again && again->m_pArrowWin);
    ExpectPaintedAs(BrushesOf(again), WithLine(0));
}
