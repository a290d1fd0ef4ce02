/*
 * Synthesizes real mouse input through SendInput and keeps the cursor steady for tests. SendMouse
 * builds one INPUT and scales the point to the 0..65535 absolute range only when
 * MOUSEEVENTF_ABSOLUTE is set; MoveMouse, Click and DoubleClick are built on it. PlaceCursor and
 * HoldCursorUntil call SetCursorPos again until GetCursorPos agrees. StartDrag presses at the
 * start point and leaves the move and the release to two one-shot thread timers, which fire only
 * while messages are pumped, with g_dragTo carrying the destination.
 */
#include "note/Mouse.h"

#include <gtest/gtest.h>

#include "framework/TestWindows.h"

namespace {

POINT g_dragTo;

void CALLBACK DragMove(HWND, UINT, UINT_PTR id, DWORD) {
    KillTimer(nullptr, id);
    MoveMouse(g_dragTo);
}

void CALLBACK DragRelease(HWND, UINT, UINT_PTR id, DWORD) {
    KillTimer(nullptr, id);
    SendMouse(MOUSEEVENTF_LEFTUP);
}

}  // namespace

void SendMouse(DWORD flags, POINT at) {
    INPUT in{};
    in.type = INPUT_MOUSE;
    in.mi.dwFlags = flags;
    if (flags & MOUSEEVENTF_ABSOLUTE) {
        // Maps 0..width-1 onto 0..65535: on a 1920-pixel screen, x = 1919 gives MulDiv(1919,
        // 65535, 1919) = 65535.
        in.mi.dx = MulDiv(at.x, 65535, GetSystemMetrics(SM_CXSCREEN) - 1);
        in.mi.dy = MulDiv(at.y, 65535, GetSystemMetrics(SM_CYSCREEN) - 1);
    }
    SendInput(1, &in, sizeof in);
}

void MoveMouse(POINT at) { SendMouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, at); }

bool PlaceCursor(POINT at) {
    auto there = [at] {
        POINT p{};
        return GetCursorPos(&p) && p.x == at.x && p.y == at.y;
    };
    // A motion reported late can put an older place back for a moment:
    // twice in a row counts.
    for (int i = 0; i < 50; i++) {
        SetCursorPos(at.x, at.y);
        PumpFor(20);
        if (!there())
            continue;
        PumpFor(20);
        if (there())
            return true;
    }
    return false;
}

bool HoldCursorUntil(POINT at, const std::function<bool()>& done) {
    if (!PlaceCursor(at))
        return false;
    return PumpUntil([&] {
        POINT now{};
        if (GetCursorPos(&now) && (now.x != at.x || now.y != at.y))
            SetCursorPos(at.x, at.y);
        return done();
    });
}

void Click(POINT at) {
    EXPECT_TRUE(PlaceCursor(at));
    SendMouse(MOUSEEVENTF_LEFTDOWN);
    SendMouse(MOUSEEVENTF_LEFTUP);
}

void DoubleClick(POINT at) {
    Click(at);
    SendMouse(MOUSEEVENTF_LEFTDOWN);
    SendMouse(MOUSEEVENTF_LEFTUP);
}

void StartDrag(POINT from, POINT to) {
    EXPECT_TRUE(PlaceCursor(from));
    g_dragTo = to;
    // The move fires at 100 ms and the release at 250 ms, so the pointer has reached its
    // destination before the button comes up.
    SetTimer(nullptr, 0, 100, DragMove);
    SetTimer(nullptr, 0, 250, DragRelease);
    SendMouse(MOUSEEVENTF_LEFTDOWN);
}
