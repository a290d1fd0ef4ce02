#include "framework/ProcessObjects.h"

#include <winternl.h>

#include <cstdint>
#include <utility>

namespace {

// x64: the PEB's GdiSharedHandleTable, and one entry of the table. Wine 8
// (GDI_HANDLE_ENTRY) and Windows (GDICELL) agree on size and on where the
// owner's process id and the type lie; a free entry has type 0. Wine keeps
// a table for each process and leaves the owner 0.
constexpr size_t kPebGdiTable = 0xF8;
constexpr int kTableEntries = 0x10000;
struct TableEntry {
    uint64_t object;
    uint16_t processId;
    uint16_t lock;
    uint16_t unique;
    uint8_t type;
    uint8_t flags;
    uint64_t user;
};
static_assert(sizeof(TableEntry) == 24, "one table entry");

using QueryProcess = NTSTATUS(WINAPI*)(HANDLE, PROCESSINFOCLASS, PVOID, ULONG, PULONG);

BOOL CALLBACK CollectTopLevel(HWND hwnd, LPARAM lp) {
    auto* found = (std::pair<DWORD, std::vector<HWND>>*)lp;
    DWORD pid = 0;
    GetWindowThreadProcessId(hwnd, &pid);
    if (pid == found->first)
        found->second.push_back(hwnd);
    return TRUE;
}

BOOL CALLBACK CountChild(HWND, LPARAM lp) {
    ++*(int*)lp;
    return TRUE;
}

}  // namespace

int GdiTableObjects(HANDLE process, DWORD pid) {
    auto query = (QueryProcess)(void*)GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "NtQueryInformationProcess");
    PROCESS_BASIC_INFORMATION basic{};
    ULONG length = 0;
    if (!query || query(process, ProcessBasicInformation, &basic, sizeof basic, &length) != 0 ||
        !basic.PebBaseAddress)
        return -1;
    uint64_t table = 0;
    SIZE_T got = 0;
    if (!ReadProcessMemory(process, (const char*)basic.PebBaseAddress + kPebGdiTable, &table, sizeof table, &got) ||
        !table)
        return -1;
    std::vector<TableEntry> entries(kTableEntries);
    if (!ReadProcessMemory(process, (const void*)(uintptr_t)table, entries.data(), entries.size() * sizeof(TableEntry),
                           &got))
        return -1;
    int used = 0;
    for (const TableEntry& e : entries)
        if (e.type && (e.processId == 0 || e.processId == (uint16_t)pid))
            used++;
    return used;
}

int GdiObjects(HANDLE process, DWORD pid) {
    int counted = (int)GetGuiResources(process, GR_GDIOBJECTS);
    return counted > 0 ? counted : GdiTableObjects(process, pid);
}

std::vector<HWND> TopLevelWindows(DWORD pid) {
    std::pair<DWORD, std::vector<HWND>> found{pid, {}};
    EnumWindows(CollectTopLevel, (LPARAM)&found);
    return found.second;
}

int ProcessWindows(DWORD pid) {
    std::vector<HWND> topLevel = TopLevelWindows(pid);
    int windows = (int)topLevel.size();
    for (HWND hwnd : topLevel)
        EnumChildWindows(hwnd, CountChild, (LPARAM)&windows);
    return windows;
}

bool operator==(const HeldObjects& a, const HeldObjects& b) { return a.gdi == b.gdi && a.windows == b.windows; }

std::ostream& operator<<(std::ostream& os, const HeldObjects& h) {
    return os << h.gdi << " GDI objects, " << h.windows << " windows";
}

HeldObjects HeldByThisProcess() {
    return HeldObjects{GdiObjects(GetCurrentProcess(), GetCurrentProcessId()), ProcessWindows(GetCurrentProcessId())};
}

void FillWineDcCache() {
    constexpr int kMoreThanTheCache = 80;
    std::vector<HWND> windows;
    for (int i = 0; i < kMoreThanTheCache; i++)
        if (HWND hwnd = CreateWindowExW(WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, L"STATIC", L"", WS_POPUP, -200, -200, 8, 8,
                                        nullptr, nullptr, nullptr, nullptr))
            windows.push_back(hwnd);
    for (HWND hwnd : windows)
        if (HDC dc = GetDC(hwnd))
            ReleaseDC(hwnd, dc);
    for (HWND hwnd : windows)
        DestroyWindow(hwnd);
}
