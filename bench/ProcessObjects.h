// What a process holds of the window system, read from outside it: its GDI
// objects and its windows. Under Wine GetGuiResources answers 0, so the GDI
// objects are counted in the process's GDI handle table, which its PEB
// points to (GdiSharedHandleTable).
#pragma once
#include <windows.h>

// The entries in use in the process's GDI handle table: its own and the
// stock objects (entries owned by nobody); -1 when the table cannot be read.
// The process handle needs PROCESS_QUERY_INFORMATION and PROCESS_VM_READ.
int GdiTableObjects(HANDLE process, DWORD pid);

// Its top-level windows (owned popups among them) and all their children.
int ProcessWindows(DWORD pid);
