// The system's font dialog, its face chosen as a user picks it in the list.
#pragma once
#include <windows.h>

#include <string>

// The first face of the font dialog's list that is not face, not a vertical
// one ("@") and fits a LOGFONT, chosen; its name, or "" when there is none.
// Works on the dialog of another process too.
std::string ChooseOtherFace(HWND fontDlg, const std::string& face);
