// What a process holds of the window system, read from outside it (or from
// inside, the same way): its GDI objects and its windows, the two kinds of
// object Windows allows a process 10,000 of by default. Under Wine
// GetGuiResources answers 0, so the GDI objects are also counted in the
// process's GDI handle table, which its PEB points to
// (GdiSharedHandleTable).
#pragma once
#include <windows.h>

#include <vector>

// The entries in use in the process's GDI handle table: its own and the
// stock objects (entries owned by nobody); -1 when the table cannot be read.
// The process handle needs PROCESS_QUERY_INFORMATION and PROCESS_VM_READ.
int GdiTableObjects(HANDLE process, DWORD pid);

// The GDI objects Windows counts against the process's limit
// (GetGuiResources); where it answers 0, as under Wine, the table's entries.
int GdiObjects(HANDLE process, DWORD pid);

// Its top-level windows (owned popups among them), in Z order.
std::vector<HWND> TopLevelWindows(DWORD pid);

// Its top-level windows and all their children.
int ProcessWindows(DWORD pid);
