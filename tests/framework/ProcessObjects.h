// What a process holds of what Windows limits a process to, read from
// outside it (or from inside, the same way): its GDI objects and its
// windows, of which Windows allows 10,000 each by default, and its kernel
// handles, each of which keeps its object (an ended process, an open file)
// alive in the system. Of the calling process also the other USER objects,
// which count against the same 10,000 as its windows: menus, hooks, icons
// and cursors. Under Wine GetGuiResources and GetProcessHandleCount answer
// 0, so each kind is also counted where Wine keeps it (docs/wine.md).
#pragma once
#include <windows.h>

#include <ostream>
#include <string>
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

// The kernel handles the process holds: GetProcessHandleCount where it
// answers, else its entries in the system's handle list; -1 when neither
// can be read.
int KernelHandles(HANDLE process, DWORD pid);

// What a process holds at one moment; -1 where it cannot be read.
struct HeldObjects {
    int gdi = -1;
    int windows = -1;
    int handles = -1;
    // Of the calling process only: its menus, icons and cursors, as its
    // table of user handles holds them (Wine keeps one for each process; on
    // Windows the table is the session's); the hooks that code of this
    // executable has set and not yet removed, tallied from the first count
    // on, as neither Windows nor Wine tells a process's hooks.
    int menus = -1;
    int hooks = -1;
    int icons = -1;
    int cursors = -1;
    // Every USER object, where GetGuiResources tells it (Windows; then
    // menus, icons and cursors stay -1).
    int user = -1;
};
bool operator==(const HeldObjects& a, const HeldObjects& b);
std::ostream& operator<<(std::ostream& os, const HeldObjects& h);
// Each count the higher of the two.
HeldObjects Most(const HeldObjects& a, const HeldObjects& b);

// Every count, one after the other: "400/90/61/3/0/7/5" for GDI objects,
// windows, kernel handles, menus, hooks, icons and cursors.
std::string Figures(const HeldObjects& h);

// What the calling process holds now, of every kind. The first call takes
// over the executable's imports of the functions that set and remove hooks,
// and writes once to the debugger: gtest writes each failure there too, and
// under Wine the first such write opens a mutex the process keeps, which a
// step whose check fails would otherwise be counted as keeping.
HeldObjects HeldByThisProcess();

// Wine keeps the DC cache in the process (Windows keeps it in the system): a
// DC, a bitmap and a region for each window painted, bound to it until the
// cache holds 64. This fills it, so that counts taken afterwards see only
// what the program holds.
void FillWineDcCache();
