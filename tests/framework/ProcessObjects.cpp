/*
 * Counts what a process holds (GDI objects, windows, kernel handles, hooks, menus, icons, cursors
 * and USER objects), so that two counts taken at different times can be compared. Each count first
 * asks the documented call. When that call answers zero or fails, it falls back to a lower-level
 * source: the GDI table read through the PEB, the system-wide handle list, or a walk over every
 * user handle index. Hooks are counted differently: the executable's own imports of the hook
 * functions are redirected to wrappers that keep a set of live hook handles. StartOwnCounts
 * installs these wrappers once, from the first HeldByThisProcess. HeldObjects values can be
 * compared, merged with Most and printed.
 */
#include "framework/ProcessObjects.h"

#include <winternl.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <set>
#include <utility>

namespace {

// x64: the PEB's GdiSharedHandleTable, and one entry of the table. Wine 8
// (GDI_HANDLE_ENTRY) and Windows (GDICELL) agree on size and on where the
// owner's process id and the type lie; a free entry has type 0. Wine keeps
// a table for each process and leaves the owner 0.
constexpr size_t kPebGdiTable = 0xF8;
// The whole table, 65536 entries of 24 bytes each, is read in a single ReadProcessMemory call.
constexpr int kTableEntries = 0x10000;
// This layout must match the target's table entry byte for byte. The static_assert below guards
// the size on which the read and the indexing depend.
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
using QuerySystem = NTSTATUS(WINAPI*)(ULONG, PVOID, ULONG, PULONG);

// The system's handle list: the extended class (a process id of full
// width), and the older one (16 bits of it) where that is not answered.
constexpr ULONG kSystemExtendedHandleInformation = 64;
constexpr ULONG kSystemHandleInformation = 16;
// Returned when the buffer is too small for the list. SystemHandleList then grows the buffer and
// asks again.
constexpr NTSTATUS kInfoLengthMismatch = (NTSTATUS)0xC0000004L;
struct ExtendedHandleEntry {
    PVOID object;
    ULONG_PTR processId;
    ULONG_PTR handle;
    ULONG access;
    USHORT backTrace;
    USHORT type;
    ULONG attributes;
    ULONG reserved;
};
// count comes first and the entries follow it. entries[1] only marks the start of an array of
// count entries that continues on through the buffer.
struct ExtendedHandleList {
    ULONG_PTR count;
    ULONG_PTR reserved;
    ExtendedHandleEntry entries[1];
};
struct HandleEntry {
    USHORT processId;
    USHORT backTrace;
    UCHAR type;
    UCHAR attributes;
    USHORT handle;
    PVOID object;
    ULONG access;
};
// This older layout holds a 16-bit process id, so KernelHandles compares it with the pid cut to 16
// bits.
struct HandleList {
    ULONG count;
    HandleEntry entries[1];
};

// The list of the class, or empty when it is not answered.
std::vector<char> SystemHandleList(ULONG infoClass) {
    // Looked up at run time. When ntdll has no such export, the result is an empty list.
    auto query = (QuerySystem)(void*)GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "NtQuerySystemInformation");
    if (!query)
        return {};
    // The buffer starts at 64 KiB and grows, by doubling or to the reported need plus 4096,
    // whichever is larger. For example, a first answer of 200000 needed bytes gives max(131072,
    // 204096), which is 204096.
    std::vector<char> buffer(1 << 16);
    for (;;) {
        ULONG needed = 0;
        NTSTATUS status = query(infoClass, buffer.data(), (ULONG)buffer.size(), &needed);
        if (status == kInfoLengthMismatch && buffer.size() < (1u << 30)) {
            // Handles come and go between two calls.
            buffer.resize(std::max<size_t>(buffer.size() * 2, needed + 4096));
            continue;
        }
        // Any other failure gives an empty list. This includes a length mismatch once the buffer
        // has reached the 1 GiB cap.
        if (status != 0)
            return {};
        return buffer;
    }
}

// Wine's user handles: indexes from 0x20 to 0xffef in steps of two; a handle
// whose high word is 0 stands for the entry of any generation.
constexpr UINT kFirstUserHandle = 0x20;
constexpr UINT kLastUserHandle = 0xffef;

// The hooks set through this executable's imports, and the functions they
// stand in for.
CRITICAL_SECTION g_hookLock;
// The set of live hook handles, created once by TallyHooks and never freed. When it is non-null,
// it also shows that the imports have already been taken over.
std::set<void*>* g_hooks;
// The user32 functions that the imports pointed at before they were taken over. The wrappers call
// through these pointers.
decltype(&SetWindowsHookExA) g_setHookA;
decltype(&SetWindowsHookExW) g_setHookW;
decltype(&UnhookWindowsHookEx) g_unhook;
decltype(&SetWinEventHook) g_setWinEventHook;
decltype(&UnhookWinEvent) g_unhookWinEvent;

// A null handle, which is what a failed set returns, is never tallied. The lock serialises threads
// that set or remove hooks at the same time.
void Tally(void* hook, bool set) {
    if (!hook)
        return;
    EnterCriticalSection(&g_hookLock);
    if (set)
        g_hooks->insert(hook);
    else
        g_hooks->erase(hook);
    LeaveCriticalSection(&g_hookLock);
}

template <class H>
H Set(H hook) {
    Tally((void*)hook, true);
    return hook;
}
// A hook leaves the tally only when the system accepted its removal, so a hook whose unhook failed
// still counts as held.
BOOL Removed(void* hook, BOOL removed) {
    if (removed)
        Tally(hook, false);
    return removed;
}

HHOOK WINAPI TalliedSetHookA(int id, HOOKPROC proc, HINSTANCE module, DWORD thread) {
    return Set(g_setHookA(id, proc, module, thread));
}
HHOOK WINAPI TalliedSetHookW(int id, HOOKPROC proc, HINSTANCE module, DWORD thread) {
    return Set(g_setHookW(id, proc, module, thread));
}
BOOL WINAPI TalliedUnhook(HHOOK hook) { return Removed(hook, g_unhook(hook)); }
HWINEVENTHOOK WINAPI TalliedSetWinEventHook(DWORD first, DWORD last, HMODULE module, WINEVENTPROC proc, DWORD pid,
                                            DWORD tid, DWORD flags) {
    return Set(g_setWinEventHook(first, last, module, proc, pid, tid, flags));
}
BOOL WINAPI TalliedUnhookWinEvent(HWINEVENTHOOK hook) { return Removed(hook, g_unhookWinEvent(hook)); }

// Points this executable's imports of dll!name at instead; what they
// pointed at goes to *original.
template <class F>
void TakeOverImport(const char* dll, const char* name, F instead, F* original) {
    // Walks the import directory of the main module as it lies in memory. Each descriptor names a
    // DLL, and for a matching DLL its name table and slot table are walked side by side.
    auto* base = (BYTE*)GetModuleHandleW(nullptr);
    auto* nt = (IMAGE_NT_HEADERS*)(base + ((IMAGE_DOS_HEADER*)base)->e_lfanew);
    const IMAGE_DATA_DIRECTORY& imports = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    if (!imports.VirtualAddress)
        return;
    for (auto* d = (IMAGE_IMPORT_DESCRIPTOR*)(base + imports.VirtualAddress); d->Name; d++) {
        if (_stricmp((const char*)(base + d->Name), dll) != 0)
            continue;
        // The slots may already hold resolved addresses, so names are read from OriginalFirstThunk
        // when one exists. Otherwise FirstThunk serves as the name table.
        auto* names = (IMAGE_THUNK_DATA*)(base + (d->OriginalFirstThunk ? d->OriginalFirstThunk : d->FirstThunk));
        auto* slots = (IMAGE_THUNK_DATA*)(base + d->FirstThunk);
        for (; names->u1.AddressOfData; names++, slots++) {
            // Imports by ordinal carry no name, so they are passed over.
            if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal) ||
                strcmp((const char*)((IMAGE_IMPORT_BY_NAME*)(base + names->u1.AddressOfData))->Name, name) != 0)
                continue;
            // The slot is made writable for the one store, and its old protection is put back
            // afterwards. A slot whose protection cannot be changed is left alone, and *original
            // stays as it was.
            DWORD protect = 0;
            if (!VirtualProtect(&slots->u1.Function, sizeof slots->u1.Function, PAGE_READWRITE, &protect))
                continue;
            *original = (F)(void*)slots->u1.Function;
            slots->u1.Function = (ULONG_PTR)(void*)instead;
            VirtualProtect(&slots->u1.Function, sizeof slots->u1.Function, protect, &protect);
        }
    }
}

// The executable's hook functions taken over, once.
void TallyHooks() {
    // A second call finds g_hooks set and returns at once. Only hooks set after this point,
    // through the main executable's own imports, are tallied; hooks set by other modules are not.
    if (g_hooks)
        return;
    InitializeCriticalSection(&g_hookLock);
    g_hooks = new std::set<void*>;
    TakeOverImport("user32.dll", "SetWindowsHookExA", &TalliedSetHookA, &g_setHookA);
    TakeOverImport("user32.dll", "SetWindowsHookExW", &TalliedSetHookW, &g_setHookW);
    TakeOverImport("user32.dll", "UnhookWindowsHookEx", &TalliedUnhook, &g_unhook);
    TakeOverImport("user32.dll", "SetWinEventHook", &TalliedSetWinEventHook, &g_setWinEventHook);
    TakeOverImport("user32.dll", "UnhookWinEvent", &TalliedUnhookWinEvent, &g_unhookWinEvent);
}

// The pair's first member is the pid. Each of its top-level windows is appended to the second
// member, and returning TRUE lets the enumeration go on.
BOOL CALLBACK CollectTopLevel(HWND hwnd, LPARAM lp) {
    auto* found = (std::pair<DWORD, std::vector<HWND>>*)lp;
    DWORD pid = 0;
    GetWindowThreadProcessId(hwnd, &pid);
    if (pid == found->first)
        found->second.push_back(hwnd);
    return TRUE;
}

// EnumChildWindows visits every descendant, not only the direct children, so each top-level window
// adds its whole subtree to the count.
BOOL CALLBACK CountChild(HWND, LPARAM lp) {
    ++*(int*)lp;
    return TRUE;
}

}  // namespace

// Reads the table address from the target's PEB, then reads the whole table. It counts used slots
// whose owner is 0 or the pid cut to 16 bits, so pid 70000 is matched as 4464. It returns -1 when
// the process information, the address or the table cannot be read.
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

// GetGuiResources answers 0 when it has no count, and the table is then read instead. A process
// that really holds no GDI objects takes the same path.
int GdiObjects(HANDLE process, DWORD pid) {
    int counted = (int)GetGuiResources(process, GR_GDIOBJECTS);
    return counted > 0 ? counted : GdiTableObjects(process, pid);
}

std::vector<HWND> TopLevelWindows(DWORD pid) {
    std::pair<DWORD, std::vector<HWND>> found{pid, {}};
    EnumWindows(CollectTopLevel, (LPARAM)&found);
    return found.second;
}

// Counts every descendant of the pid's top-level windows, whichever process made the child.
int ProcessWindows(DWORD pid) {
    std::vector<HWND> topLevel = TopLevelWindows(pid);
    int windows = (int)topLevel.size();
    for (HWND hwnd : topLevel)
        EnumChildWindows(hwnd, CountChild, (LPARAM)&windows);
    return windows;
}

// GetProcessHandleCount is tried first. When it fails or reports 0, the system's handle list is
// searched for entries of pid: the extended list first, then the older one. The result is -1 when
// neither list can be had.
int KernelHandles(HANDLE process, DWORD pid) {
    DWORD counted = 0;
    if (GetProcessHandleCount(process, &counted) && counted > 0)
        return (int)counted;
    int held = 0;
    std::vector<char> list = SystemHandleList(kSystemExtendedHandleInformation);
    if (!list.empty()) {
        const auto* extended = (const ExtendedHandleList*)list.data();
        for (ULONG_PTR i = 0; i < extended->count; i++)
            held += extended->entries[i].processId == pid;
        return held;
    }
    list = SystemHandleList(kSystemHandleInformation);
    if (list.empty())
        return -1;
    const auto* older = (const HandleList*)list.data();
    for (ULONG i = 0; i < older->count; i++)
        held += older->entries[i].processId == (USHORT)pid;
    return held;
}

namespace {

// The calling process's menus, icons and cursors, each index of its table
// of user handles asked.
struct UserHandleKinds {
    int menus = 0;
    int icons = 0;
    int cursors = 0;
};
// Each index is tried as a menu first. If it is not a menu, GetIconInfo is tried, and its fIcon
// tells an icon from a cursor. An index that is neither is not counted.
UserHandleKinds OwnUserHandleKinds() {
    UserHandleKinds kinds;
    for (UINT h = kFirstUserHandle; h <= kLastUserHandle; h += 2) {
        if (IsMenu((HMENU)(UINT_PTR)h)) {
            kinds.menus++;
            continue;
        }
        ICONINFO info{};
        if (!GetIconInfo((HICON)(UINT_PTR)h, &info))
            continue;
        // GetIconInfo makes copies of the bitmaps.
        if (info.hbmMask)
            DeleteObject(info.hbmMask);
        if (info.hbmColor)
            DeleteObject(info.hbmColor);
        (info.fIcon ? kinds.icons : kinds.cursors)++;
    }
    return kinds;
}

// Needs TallyHooks to have run first, since that is where g_hookLock is initialised and g_hooks is
// created. HeldByThisProcess makes sure of this through StartOwnCounts.
int OwnHooks() {
    EnterCriticalSection(&g_hookLock);
    int hooks = (int)g_hooks->size();
    LeaveCriticalSection(&g_hookLock);
    return hooks;
}

// What the counts of the calling process need first: the hooks tallied
// from now on, and the mutex of the debugger's output opened.
void StartOwnCounts() {
    // The static flag makes this start happen once per process.
    static bool started = false;
    if (started)
        return;
    started = true;
    TallyHooks();
    // Opening the mutex now puts its handle among those of the first count, so it does not turn up
    // in a later count as a new handle.
    OutputDebugStringA("");
}

}  // namespace

// All eight counts must match, including user.
bool operator==(const HeldObjects& a, const HeldObjects& b) {
    return a.gdi == b.gdi && a.windows == b.windows && a.handles == b.handles && a.menus == b.menus &&
           a.hooks == b.hooks && a.icons == b.icons && a.cursors == b.cursors && a.user == b.user;
}

// gdi and windows are always printed. A negative count in any of the other fields is left out of
// the text.
std::ostream& operator<<(std::ostream& os, const HeldObjects& h) {
    os << h.gdi << " GDI objects, " << h.windows << " windows";
    const std::pair<int, const char*> more[] = {{h.handles, "kernel handles"}, {h.menus, "menus"},
                                                {h.hooks, "hooks"},            {h.icons, "icons"},
                                                {h.cursors, "cursors"},        {h.user, "USER objects"}};
    for (const auto& [count, kind] : more)
        if (count >= 0)
            os << ", " << count << " " << kind;
    return os;
}

// The maximum is taken field by field. A count of -1 in one value and 3 in the other gives 3, so a
// count taken in only one of them survives.
HeldObjects Most(const HeldObjects& a, const HeldObjects& b) {
    return HeldObjects{std::max(a.gdi, b.gdi),         std::max(a.windows, b.windows), std::max(a.handles, b.handles),
                       std::max(a.menus, b.menus),     std::max(a.hooks, b.hooks),     std::max(a.icons, b.icons),
                       std::max(a.cursors, b.cursors), std::max(a.user, b.user)};
}

// Joins seven counts with "/"; user is not among them. For example, gdi 12, windows 3, handles 40,
// menus 0, hooks 1, icons 2 and cursors 0 give 12/3/40/0/1/2/0.
std::string Figures(const HeldObjects& h) {
    std::string out;
    for (int count : {h.gdi, h.windows, h.handles, h.menus, h.hooks, h.icons, h.cursors})
        out += (out.empty() ? "" : "/") + std::to_string(count);
    return out;
}

// The hook tally starts here on the first call. When GetGuiResources gives a USER object total,
// user is filled in and the menu, icon and cursor counts keep their initial values. Otherwise the
// per-index walk fills those three and user keeps its initial value.
HeldObjects HeldByThisProcess() {
    StartOwnCounts();
    HeldObjects held;
    held.gdi = GdiObjects(GetCurrentProcess(), GetCurrentProcessId());
    held.windows = ProcessWindows(GetCurrentProcessId());
    held.handles = KernelHandles(GetCurrentProcess(), GetCurrentProcessId());
    held.hooks = OwnHooks();
    if (int user = (int)GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS); user > 0) {
        held.user = user;
        return held;
    }
    UserHandleKinds kinds = OwnUserHandleKinds();
    held.menus = kinds.menus;
    held.icons = kinds.icons;
    held.cursors = kinds.cursors;
    return held;
}

// Creates 80 small popup windows off screen, then takes and releases a DC on each, then destroys
// them all. A window that could not be created is simply skipped.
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
