// The balloon tip a field shows about what it left out: a visible tooltip
// of this thread, or null.
#pragma once
#include <windows.h>

HWND ShownTip();
