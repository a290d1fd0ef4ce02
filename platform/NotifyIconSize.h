// The size the notification-area icon's structure is given to the shell as.
#pragma once
#include <windows.h>

// NOTIFYICONDATAW's cbSize for this system: before Windows 6.0 the shell
// takes only the sizes it knows, so the structure ends before the balloon
// icon there; the whole structure from 6.0 on.
DWORD NotifyIconDataSize();
