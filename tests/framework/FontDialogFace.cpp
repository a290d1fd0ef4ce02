#include "framework/FontDialogFace.h"

#include "framework/Text.h"

std::string ChooseOtherFace(HWND fontDlg, const std::string& face) {
    constexpr int kFaceList = 0x470;
    HWND faces = GetDlgItem(fontDlg, kFaceList);
    const int n = (int)SendMessageW(faces, CB_GETCOUNT, 0, 0);
    for (int i = 0; i < n; i++) {
        // Each entry read as the face field shows it once selected: by the
        // window text, which every process can read.
        SendMessageW(faces, CB_SETCURSEL, i, 0);
        wchar_t shown[LF_FACESIZE * 2] = {};
        SendMessageW(faces, WM_GETTEXT, ARRAYSIZE(shown), (LPARAM)shown);
        std::string other = FromWide(shown);
        if (other.empty() || other[0] == '@' || other == face || other.size() >= LF_FACESIZE)
            continue;
        SendMessageW(fontDlg, WM_COMMAND, MAKEWPARAM(kFaceList, CBN_SELCHANGE), (LPARAM)faces);
        return other;
    }
    return "";
}
