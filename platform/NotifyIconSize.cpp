#include "platform/NotifyIconSize.h"

#include <shellapi.h>

#include <cstddef>

#include "platform/OsVersion.h"

// What the icon sets (message, icon, a tip of 128 characters) lies within
// the size every system knows.
static_assert(offsetof(NOTIFYICONDATAW, szTip) + sizeof(NOTIFYICONDATAW::szTip) <= NOTIFYICONDATAW_V3_SIZE);

DWORD NotifyIconDataSize() {
    return IsVistaOrLater() ? sizeof(NOTIFYICONDATAW) : NOTIFYICONDATAW_V3_SIZE;
}
