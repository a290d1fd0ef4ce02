// What a benchmark of the real program does first: its figures printed as
// they come, no trace lines (as the program outside debug mode), no
// instance of the program running already, and the tests' program of
// target windows started beside it where it needs one; then the program
// itself over the notes it is measured with.
#pragma once
#include <cstdio>
#include <utility>
#include <vector>

#include "BenchSupport.h"
#include "e2e/CorvanaProcess.h"
#include "e2e/ProgramFolder.h"
#include "framework/TargetProcess.h"
#include "framework/Trace.h"

inline bool ReadyToRunProgram() {
    setvbuf(stdout, nullptr, _IONBF, 0);
    EnableTrace(false);
    if (NoCorvanaRunning())
        return true;
    fprintf(stderr, "an instance of the program is running\n");
    return false;
}

inline bool StartTargets(CTargetProcess& targets, const char* exeName) {
    if (targets.Start(BesideThisExe(exeName)))
        return true;
    fprintf(stderr, "%s did not start\n", exeName);
    return false;
}

// app over notes written to its folder's data file, its main window
// answering within readyMs.
inline bool StartOverNotes(CCorvana& app, const CProgramFolder& folder, std::vector<CMemletData> notes,
                           DWORD readyMs) {
    return folder.Ready() && WriteNotesFile(folder.File(L"CorvanaData.ini"), std::move(notes)) && app.Start() &&
           app.WaitReady(readyMs);
}
