// A popup menu of another process chosen from by keys, as its user does.
// Each key is known to be taken before the next is pressed: the highlight is
// read off the screen, since the menu's items cannot be asked for from
// another process under Wine.
#pragma once
#include <gtest/gtest.h>
#include <windows.h>

// The rows [top, bottom) of a menu window that its highlighted item covers,
// as the screen shows it; top is -1 while none is highlighted.
struct CMenuHighlight {
    int top = -1;
    int bottom = -1;
};
CMenuHighlight HighlightOf(HWND menu);

// The process's open menu, the last one opened when there are several, or
// null.
HWND OpenMenuOf(DWORD pid);

// With the menu open and the program in front, key (VK_DOWN or VK_UP)
// pressed times, each after the last moved the highlight that way, then
// Return on the item highlighted, and the menu closed.
testing::AssertionResult ChooseFromMenu(DWORD pid, WORD key, int times);
