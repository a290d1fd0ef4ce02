// The current folder, set for as long as the object lives and then put back
// as it was: the main window and the store take their files from it.
#pragma once
#include <windows.h>

#include <string>

class CCurrentFolder {
public:
    explicit CCurrentFolder(const std::wstring& folder) {
        DWORD length = GetCurrentDirectoryW(0, nullptr);
        m_before.resize(length);
        m_before.resize(GetCurrentDirectoryW(length, m_before.data()));
        m_ok = SetCurrentDirectoryW(folder.c_str()) != 0;
    }
    ~CCurrentFolder() { SetCurrentDirectoryW(m_before.c_str()); }
    bool ok() const { return m_ok; }
    CCurrentFolder(const CCurrentFolder&) = delete;
    CCurrentFolder& operator=(const CCurrentFolder&) = delete;

private:
    std::wstring m_before;
    bool m_ok = false;
};
