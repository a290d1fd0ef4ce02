// The solid brushes the notes paint with: one for each row of the pick-bar
// and background colour tables, the leader line's see-through key and its
// handles' yellow. One set serves every note of the process: it is made
// when its first holder comes and deleted when its last goes. Brushes of
// each note's own came to eleven GDI objects a note, and Windows gives a
// process 10,000.
#pragma once
#include <windows.h>

class CMemletBrushes {
public:
    // Each object holds the set for as long as it lives: a window's object
    // lives on past its window's last message.
    CMemletBrushes();
    ~CMemletBrushes();
    CMemletBrushes(const CMemletBrushes&) = delete;
    CMemletBrushes& operator=(const CMemletBrushes&) = delete;

    // By colour index, any index mapped as PickBarRow and BackRow map it.
    // Whoever is handed one (a WM_CTLCOLOR* answer) never deletes it.
    HBRUSH PickBar(int color) const;
    HBRUSH Back(int bkColor) const;
    HBRUSH ArrowKey() const;
    HBRUSH PointYellow() const;
};
