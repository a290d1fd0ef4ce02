/*
 * Makes and removes each test's scratch folders under the temp path, and finds the program built
 * beside the tests. A folder's name joins a fixed prefix, its kind, the process id and a
 * per-process count. Anything left at that name is removed, then the folder and each nested folder
 * in turn are created. The destructor removes the whole tree from the outermost folder.
 * CProgramFolder copies the built program into the innermost folder and records whether the copy
 * succeeded.
 */
#include "e2e/ProgramFolder.h"

#include <windows.h>

#include <algorithm>

namespace {

// Depth first: files and subfolders go before their folder, since RemoveDirectoryW only removes an
// empty one; a missing dir skips the loop and only the last call runs.
void RemoveTree(const std::wstring& dir) {
    WIN32_FIND_DATAW fd;
    HANDLE f = FindFirstFileW((dir + L"\\*").c_str(), &fd);
    if (f != INVALID_HANDLE_VALUE) {
        do {
            std::wstring name = fd.cFileName;
            if (name == L"." || name == L"..")
                continue;
            std::wstring p = dir + L"\\" + name;
            if (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                RemoveTree(p);
            else
                DeleteFileW(p.c_str());
        } while (FindNextFileW(f, &fd));
        FindClose(f);
    }
    RemoveDirectoryW(dir.c_str());
}

std::wstring OwnFolder() {
    wchar_t path[MAX_PATH * 4];
    DWORD n = GetModuleFileNameW(nullptr, path, (DWORD)(sizeof path / sizeof path[0]));
    std::wstring p(path, n);
    return p.substr(0, p.find_last_of(L'\\'));
}

}  // namespace

std::wstring BuiltCorvanaExe() {
    // Where the build puts the program, relative to where it puts the tests.
    std::wstring rel = CORVANA_EXE_FROM_TESTS;
    std::replace(rel.begin(), rel.end(), L'/', L'\\');
    return OwnFolder() + L"\\" + rel;
}

CScratchFolder::CScratchFolder(const std::wstring& kind, const std::vector<std::wstring>& nested) {
    // Shared by every folder this process makes, so two of one kind get different names, e.g.
    // "-program-4120-1" then "-program-4120-2".
    static int counter;
    wchar_t tmp[MAX_PATH];
    GetTempPathW(MAX_PATH, tmp);
    m_root = std::wstring(tmp) + L"corvana-e2e-ソフト-" + kind + L"-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
             std::to_wstring(++counter);
    RemoveTree(m_root);
    CreateDirectoryW(m_root.c_str(), nullptr);
    m_path = m_root;
    // Each name goes inside the one before, so {"a", "b"} makes m_path root\a\b while m_root stays
    // the outermost folder, the one the destructor removes.
    for (const std::wstring& name : nested) {
        m_path += L"\\" + name;
        CreateDirectoryW(m_path.c_str(), nullptr);
    }
}

CScratchFolder::~CScratchFolder() { RemoveTree(m_root); }

std::vector<std::wstring> CScratchFolder::Files() const { return FilesIn(m_path); }

std::vector<std::wstring> FilesIn(const std::wstring& dir) {
    std::vector<std::wstring> names;
    WIN32_FIND_DATAW fd;
    HANDLE f = FindFirstFileW((dir + L"\\*").c_str(), &fd);
    if (f == INVALID_HANDLE_VALUE)
        return names;
    do {
        if (!(fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
            names.push_back(fd.cFileName);
    } while (FindNextFileW(f, &fd));
    FindClose(f);
    std::sort(names.begin(), names.end());
    return names;
}

CProgramFolder::CProgramFolder(const std::wstring& kind, const std::vector<std::wstring>& nested)
    : CScratchFolder(kind, nested) {
    // FALSE lets the copy overwrite an Exe already there; Ready() reports whether it succeeded.
    m_bReady = CopyFileW(BuiltCorvanaExe().c_str(), Exe().c_str(), FALSE) != 0;
}
