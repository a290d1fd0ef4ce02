// The system's version as the program's version gate reads it, faked for a
// test; SetOSVersion(nullptr) asks the system again.
#pragma once
#include <windows.h>

#include "platform/OsVersion.h"

inline void FakeOsVersion(DWORD major, DWORD minor) {
    OSVERSIONINFOA info{};
    info.dwOSVersionInfoSize = sizeof info;
    info.dwMajorVersion = major;
    info.dwMinorVersion = minor;
    SetOSVersion(&info);
}
