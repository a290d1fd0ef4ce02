/*
 * Tests the version gate in front of the DWM wrappers. FakeOsVersion sets the version the gate
 * reads, and SetOSVersion(nullptr) goes back to the real one. DwmLibraryTried reports whether
 * loading the library was ever attempted. A bound library stays bound, so the faked-version tests
 * must run before RealSystem, which may bind it.
 */
#include <gtest/gtest.h>

#include "framework/FakeOsVersion.h"
#include "platform/Dwm.h"
#include "platform/OsVersion.h"

// These run first in the executable: once the library has been bound it
// stays bound.

TEST(DwmGate, VistaFromMajorVersionSix) {
    // Each case pairs a major.minor with the value IsVistaOrLater must give: 5.1 and 5.2 give 0,
    // while 6.0, 6.1 and 10.0 give 1.
    struct {
        DWORD major, minor;
        int vista;
    } cases[] = {{5, 1, 0}, {5, 2, 0}, {6, 0, 1}, {6, 1, 1}, {10, 0, 1}};
    for (const auto& c : cases) {
        FakeOsVersion(c.major, c.minor);
        EXPECT_EQ(c.vista, IsVistaOrLater()) << c.major << "." << c.minor;
    }
    // Asking only for the version must not have tried to load the library, even for the cases that
    // reported 1.
    SetOSVersion(nullptr);
    EXPECT_FALSE(DwmLibraryTried());
}

TEST(DwmGate, BelowSixEveryWrapperFailsWithoutTheLibrary) {
    FakeOsVersion(5, 2);

    // It starts TRUE, so the check below proves the wrapper wrote FALSE itself rather than leaving
    // the value alone.
    BOOL enabled = TRUE;
    EXPECT_EQ(0xFFFFFFFFu, static_cast<unsigned>(IsCompositionEnabled(&enabled)));
    EXPECT_EQ(FALSE, enabled);
    // A null out-pointer is accepted and still gives kDwmUnavailable.
    EXPECT_EQ(kDwmUnavailable, IsCompositionEnabled(nullptr));

    HTHUMBNAIL thumbnail = nullptr;
    DWM_THUMBNAIL_PROPERTIES properties{};
    MARGINS margins{};
    EXPECT_EQ(kDwmUnavailable, RegisterThumbnail(GetDesktopWindow(), GetDesktopWindow(), &thumbnail));
    EXPECT_EQ(kDwmUnavailable, UpdateThumbnailProperties(thumbnail, &properties));
    EXPECT_EQ(kDwmUnavailable, UnregisterThumbnail(thumbnail));
    EXPECT_EQ(kDwmUnavailable, ExtendFrameIntoClientArea(GetDesktopWindow(), &margins));
    // Callers that test with FAILED treat the unavailable result as an error.
    EXPECT_TRUE(FAILED(kDwmUnavailable));

    // Under 5.2 none of the five wrapper calls above may have tried to load the library.
    EXPECT_FALSE(DwmLibraryTried());
    SetOSVersion(nullptr);
}

TEST(DwmGate, RealSystem) {
    SetOSVersion(nullptr);
    OSVERSIONINFOA real{};
    real.dwOSVersionInfoSize = sizeof(real);
    ASSERT_TRUE(GetVersionExA(&real));
    // The expectation comes straight from GetVersionExA, not from the gate under test.
    const int vista = real.dwMajorVersion >= 6;
    EXPECT_EQ(vista, IsVistaOrLater());

    BOOL enabled = TRUE;
    HRESULT hr = IsCompositionEnabled(&enabled);
    if (vista) {
        // On 6.0 or later the first composition query is what binds the library.
        EXPECT_TRUE(DwmLibraryTried());
        EXPECT_NE(kDwmUnavailable, hr);
        EXPECT_TRUE(SUCCEEDED(hr));
    } else {
        EXPECT_EQ(kDwmUnavailable, hr);
        EXPECT_EQ(FALSE, enabled);
        EXPECT_FALSE(DwmLibraryTried());
    }
}
