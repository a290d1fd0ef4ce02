// What a process holds of the window system, read from outside it (or from
// inside, the same way): its GDI objects and its windows, the two kinds of
// object Windows allows a process 10,000 of by default. Under Wine
// GetGuiResources answers 0, so the GDI objects are also counted in the
// process's GDI handle table, which its PEB points to
// (GdiSharedHandleTable).
#pragma once
#include <windows.h>

#include <ostream>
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

// Both counts of one process at one moment.
struct HeldObjects {
    int gdi = -1;
    int windows = -1;
};
bool operator==(const HeldObjects& a, const HeldObjects& b);
std::ostream& operator<<(std::ostream& os, const HeldObjects& h);

// What the calling process holds now.
HeldObjects HeldByThisProcess();

// Wine keeps the DC cache in the process (Windows keeps it in the system): a
// DC, a bitmap and a region for each window painted, bound to it until the
// cache holds 64. This fills it, so that counts taken afterwards see only
// what the program holds.
void FillWineDcCache();
