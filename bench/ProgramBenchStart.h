// What a benchmark of the real program does first: its figures printed as
// they come, no trace lines (as the program outside debug mode), no
// instance of the program running already, and the tests' program of
// target windows started beside it where it needs one.
#pragma once
#include <cstdio>

#include "BenchSupport.h"
#include "e2e/CorvanaProcess.h"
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
