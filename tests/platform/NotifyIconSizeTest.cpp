#include <gtest/gtest.h>

#include <windows.h>
#include <shellapi.h>

#include "framework/FakeOsVersion.h"
#include "platform/NotifyIconSize.h"
#include "platform/OsVersion.h"

namespace {

// The 64-bit structure: the shell of 5.2 knows it up to the GUID, the
// balloon icon after it came with 6.0.
static_assert(NOTIFYICONDATAW_V3_SIZE == 968 && sizeof(NOTIFYICONDATAW) == 976);

TEST(NotifyIconSize, TheSizeTheSystemKnows) {
    struct {
        DWORD major, minor;
        DWORD size;
    } cases[] = {
        {5, 2, NOTIFYICONDATAW_V3_SIZE},  {6, 0, sizeof(NOTIFYICONDATAW)}, {6, 1, sizeof(NOTIFYICONDATAW)},
        {6, 2, sizeof(NOTIFYICONDATAW)},  {10, 0, sizeof(NOTIFYICONDATAW)},
    };
    for (const auto& c : cases) {
        FakeOsVersion(c.major, c.minor);
        EXPECT_EQ(c.size, NotifyIconDataSize()) << c.major << "." << c.minor;
    }
    SetOSVersion(nullptr);
}

}  // namespace
