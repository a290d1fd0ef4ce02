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

// The icon's menu opened as a right click on the icon does, with the mouse
// where the whole menu fits below and to the right of it, off its items.
bool OpenIconMenu(HWND main);

// With the menu open, the program in front and the mouse off the menu's
// items, end (VK_HOME or VK_END) pressed, then the arrow away from that end
// steps times, each key once the one before moved the highlight as it must;
// then Return on the item highlighted, and the menu closed. Separators are
// not counted.
testing::AssertionResult ChooseFromMenu(DWORD pid, WORD end, int steps);
