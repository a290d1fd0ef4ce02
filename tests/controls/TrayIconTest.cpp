#include <gtest/gtest.h>

#include "app/TesselinDlg.h"
#include "framework/FakeOsVersion.h"
#include "platform/NotifyIconSize.h"
#include "platform/OsVersion.h"

namespace {

// The icon's data as the main window hands it to the shell: at the size the
// system knows (the shell of 5.2 refuses the larger structure of 6.0).
TEST(TrayIcon, TheDataHasTheSizeTheSystemKnows) {
    // Lives to the end of the run, as the main window does in the program.
    static CTesselinDlg* dlg = new CTesselinDlg;
    for (DWORD major : {5u, 6u, 10u}) {
        FakeOsVersion(major, major == 5 ? 2 : 0);
        dlg->m_nid.cbSize = 0;  // made anew, not kept from the last round
        dlg->UpdateTrayTip();
        EXPECT_EQ(NotifyIconDataSize(), dlg->m_nid.cbSize) << major;
    }
    SetOSVersion(nullptr);
}

}  // namespace
