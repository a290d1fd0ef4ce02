// What the notes hold of what Windows limits a process to: GDI objects,
// windows and the other USER objects (menus, hooks, icons, cursors), of
// 10,000 each by default, and kernel handles, each keeping its object alive
// in the system. An open note holds its share and no more; what is done to
// it again and again (paints, the fade under the mouse, its target's moves,
// detach and attach) holds nothing once caches have filled; once every note
// is gone, so is everything they held. A note that kept one object at each
// paint would end a long day at a limit, where from then on no note, dialog
// or paint can be made.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "framework/ProcessObjects.h"
#include "framework/TestWindows.h"
#include "model/MemletData.h"
#include "model/MemletLook.h"
#include "note/ArrowWin.h"
#include "note/Mouse.h"
#include "note/NoteFixture.h"

namespace {

// Each note's share: the font of its dialog; the note, its pick bar and its
// field; a leader line with its two handles.
constexpr int kNoteGdi = 1;
constexpr int kNoteWindows = 3;
constexpr int kLineWindows = 3;
// What every note shares: a brush for each row of the pick-bar and
// background colours, the line's key and the handles' yellow.
constexpr int kSharedBrushes = kPickBarRows + kBackRows + 2;
constexpr int kNotes = 8;

// Some text that wraps, on notes of every colour, side and frame that fade
// under the mouse, in a grid below the fixture's target.
CMemletData NoteRecord(int i) {
    CMemletData r;
    r.m_logFont = DefaultMemletFont();
    LONG x = 20 + (i % 4) * 180, y = 520 + (i / 4) * 100;
    r.m_rectWin = {x, y, x + 160, y + 80};
    r.m_strText = "付箋 " + std::to_string(i) + " の本文が幅いっぱいに折り返して何行にもなる例です。\r\n二段目";
    r.m_nMouseHideCtl = 1;
    r.m_nTransparent = 70;
    r.m_nFrame = i % 2;
    r.m_nReadOnly = i / 4 % 2;
    r.m_nPickPos = i % 4;
    r.m_nColor = i % kPickBarRows;
    r.m_nBkColor = i % kBackRows;
    r.m_nTxColor = i % 3;
    r.m_nGraFlg = 0;
    return r;
}

struct Look {
    const char* name;
    void (*apply)(CMemletData& r, int i);
    int gdi;          // each note's share
    int windows;      // each note's share
    int sharedFonts;  // fonts all its notes share
};

const Look kLooks[] = {
    {"solid colours", [](CMemletData&, int) {}, kNoteGdi, kNoteWindows, 1},
    {"colours with gradation",
     [](CMemletData& r, int i) {
         r.m_nGraFlg = 1;
         r.m_nGraPtn = i % 8;  // gradient fills and bands
     },
     kNoteGdi, kNoteWindows, 1},
    {"a leader line with its handles",
     [](CMemletData& r, int i) {
         r.m_arrow.m_nArwFlag = 1;
         r.m_arrow.m_nStartX = 20;
         r.m_arrow.m_nStartY = 30;
         r.m_arrow.m_nEndX = 40 + i * 60;
         r.m_arrow.m_nEndY = 80 + i * 20;
         r.m_nArLineWidth = i % 5;
     },
     kNoteGdi, kNoteWindows + kLineWindows, 1},
    {"see-through",
     [](CMemletData& r, int i) {
         r.m_nBkTransparent = 1;
         r.m_nTransparent = 40 + i * 5;
     },
     kNoteGdi, kNoteWindows, 1},
    {"a font of each note's own",
     [](CMemletData& r, int i) {
         r.m_logFont.lfHeight = -12 - i;
         r.m_logFont.lfWeight = i % 2 ? FW_BOLD : FW_NORMAL;
     },
     kNoteGdi + 1, kNoteWindows, 0},
};

std::vector<CMemletData> NotesOf(const Look& look) {
    std::vector<CMemletData> notes;
    for (int i = 0; i < kNotes; i++) {
        notes.push_back(NoteRecord(i));
        look.apply(notes.back(), i);
    }
    return notes;
}

const char* const kWork[] = {"repaints", "fade under the mouse", "target's moves", "detach and attach"};
constexpr int kWorkKinds = sizeof kWork / sizeof kWork[0];

class HeldObjectsTest : public NoteTest {
protected:
    void SetUp() override {
        NoteTest::SetUp();
        ASSERT_TRUE(PlaceCursor(kAway));
    }

    void Attach(CMemletData& r) {
        r.StartMemlet(m_target.m_hWnd);
        ASSERT_TRUE(r.m_pMemletWin);
        if (r.m_pMemletWin->m_pArrowWin)
            ShowHandles(r.m_pMemletWin);
    }

    // Every note's windows, the line and its handles among them.
    static std::vector<HWND> WindowsOf(const std::vector<CMemletData>& notes) {
        std::vector<HWND> all;
        for (const CMemletData& r : notes) {
            if (!r.m_pMemletWin)
                continue;
            all.push_back(r.m_pMemletWin->m_hWnd);
            if (CArrowWin* line = r.m_pMemletWin->m_pArrowWin)
                all.insert(all.end(), {line->m_hWnd, line->m_pointStart.m_hWnd, line->m_pointEnd.m_hWnd});
        }
        return all;
    }

    // Every note enabled, as it is 100 ms after it opens, and what waits to
    // be painted painted.
    static void Settle(const std::vector<CMemletData>& notes) {
        EXPECT_TRUE(PumpUntil([&] {
            for (const CMemletData& r : notes)
                if (!r.m_pMemletWin || !IsWindowEnabled(r.m_pMemletWin->m_hWnd))
                    return false;
            return true;
        }));
        for (HWND hwnd : WindowsOf(notes))
            RedrawWindow(hwnd, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
        PumpPending();
    }

    // What the process fills once: the notes of every look at once, more
    // windows than any one look has, through a round of work. Wine keeps a
    // cache DC for each window painted until it holds a set number; Windows
    // keeps its DC cache outside the process's objects.
    void WarmUp() {
        std::vector<CMemletData> notes;
        for (const Look& look : kLooks)
            for (const CMemletData& r : NotesOf(look))
                notes.push_back(r);
        for (CMemletData& r : notes)
            Attach(r);
        Settle(notes);
        Round(notes);
        for (CMemletData& r : notes)
            r.EndMemlet();
        PumpPending();
    }

    // One round of each kind of work on the notes, and what the process
    // holds after each.
    std::vector<HeldObjects> Round(std::vector<CMemletData>& notes) {
        std::vector<HeldObjects> after;

        for (HWND hwnd : WindowsOf(notes))
            RedrawWindow(hwnd, nullptr, nullptr,
                         RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
        Settle(notes);
        after.push_back(HeldByThisProcess());

        // A step into the fade, then away: the note is itself again.
        HWND first = notes[0].m_pMemletWin->m_hWnd;
        BYTE alpha = LayeredOf(first).alpha;
        EXPECT_TRUE(HoldCursorUntil(Centre(WindowRect(first)), [&] { return LayeredOf(first).alpha < alpha; }))
            << "the note at " << WindowRect(first) << " did not fade from " << (int)alpha;
        EXPECT_TRUE(HoldCursorUntil(kAway, [&] { return LayeredOf(first).alpha == alpha; }))
            << "the note came back to " << (int)LayeredOf(first).alpha << ", not " << (int)alpha;
        Settle(notes);
        after.push_back(HeldByThisProcess());

        for (POINT by : {POINT{40, 30}, POINT{0, 0}}) {
            MoveTarget(kTargetRect.left + by.x, kTargetRect.top + by.y);
            EXPECT_TRUE(PumpUntil([&] {
                for (const CMemletData& r : notes)
                    if (WindowRect(r.m_pMemletWin->m_hWnd).left != r.m_rectWin.left + by.x ||
                        WindowRect(r.m_pMemletWin->m_hWnd).top != r.m_rectWin.top + by.y)
                        return false;
                return true;
            })) << "the notes did not follow their target";
        }
        Settle(notes);
        after.push_back(HeldByThisProcess());

        for (CMemletData& r : notes)
            r.EndMemlet();
        PumpPending();
        for (CMemletData& r : notes)
            Attach(r);
        Settle(notes);
        after.push_back(HeldByThisProcess());
        return after;
    }
};

// One kind of object the counter tells: made by the test, then let go.
struct Kind {
    const char* name;
    int HeldObjects::*count;
    int made;
    std::function<void()> make;
    std::function<void()> free;
    bool holdsGdi = false;  // an icon or a cursor holds bitmaps of its own
};

LRESULT CALLBACK PassHook(int code, WPARAM wp, LPARAM lp) { return CallNextHookEx(nullptr, code, wp, lp); }
void CALLBACK PassWinEvent(HWINEVENTHOOK, DWORD, HWND, LONG, LONG, DWORD, DWORD) {}

TEST_F(HeldObjectsTest, CounterSeesEveryKindOfObjectThisProcessMakesAndLetsGo) {
    const HeldObjects start = HeldByThisProcess();
    ASSERT_GT(start.gdi, 0) << "the process's GDI objects cannot be read";
    ASSERT_GT(start.windows, 0);  // the fixture's target
    ASSERT_GT(start.handles, 0) << "the process's kernel handles cannot be read";
    ASSERT_TRUE(start.user > 0 || (start.menus >= 0 && start.icons >= 0 && start.cursors >= 0));
    ASSERT_GE(start.hooks, 0);

    std::vector<HDC> dcs;
    std::vector<HGDIOBJ> gdi;
    std::vector<HWND> popups;
    std::vector<HANDLE> handles;
    std::vector<HANDLE> finds;
    std::vector<HMENU> menus;
    std::vector<HHOOK> hooks;
    HWINEVENTHOOK winEvent = nullptr;
    std::vector<HICON> icons;
    std::vector<HCURSOR> cursors;
    const BYTE andMask[32 * 4] = {}, xorMask[32 * 4] = {};
    Kind kinds[] = {
        {"GDI objects", &HeldObjects::gdi, 55,
         [&] {
             for (int i = 0; i < 5; i++)
                 dcs.push_back(CreateCompatibleDC(nullptr));
             for (int i = 0; i < 10; i++) {
                 gdi.push_back(CreateSolidBrush(RGB(i, 1, 2)));
                 gdi.push_back(CreatePen(PS_SOLID, 1 + i, RGB(i, 2, 1)));
                 gdi.push_back(
                     CreateFontW(-12 - i, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, L"Tahoma"));
                 gdi.push_back(CreateRectRgn(0, 0, 10 + i, 10));
                 gdi.push_back(CreateCompatibleBitmap(dcs[0], 8 + i, 8));
             }
         },
         [&] {
             for (HGDIOBJ o : gdi)
                 DeleteObject(o);
             for (HDC dc : dcs)
                 DeleteDC(dc);
         }},
        // Popups with two children each.
        {"windows", &HeldObjects::windows, 12,
         [&] {
             for (int i = 0; i < 4; i++) {
                 HWND popup =
                     CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
                 for (int k = 0; k < 2; k++)
                     CreateWindowExW(0, L"STATIC", L"", WS_CHILD, 0, 0, 5, 5, popup, nullptr, nullptr, nullptr);
                 popups.push_back(popup);
             }
         },
         [&] {
             for (HWND popup : popups)
                 DestroyWindow(popup);
         }},
        // Events, this process opened by its id, a folder being listed.
        {"kernel handles", &HeldObjects::handles, 7,
         [&] {
             for (int i = 0; i < 3; i++)
                 handles.push_back(CreateEventW(nullptr, TRUE, FALSE, nullptr));
             for (int i = 0; i < 2; i++)
                 handles.push_back(OpenProcess(PROCESS_QUERY_INFORMATION, FALSE, GetCurrentProcessId()));
             wchar_t system[MAX_PATH] = {};
             GetSystemDirectoryW(system, MAX_PATH);
             WIN32_FIND_DATAW found;
             for (int i = 0; i < 2; i++)
                 finds.push_back(FindFirstFileW((std::wstring(system) + L"\\*").c_str(), &found));
         },
         [&] {
             for (HANDLE h : handles)
                 CloseHandle(h);
             for (HANDLE f : finds)
                 FindClose(f);
         }},
        {"menus", &HeldObjects::menus, 5,
         [&] {
             for (int i = 0; i < 3; i++)
                 menus.push_back(CreateMenu());
             for (int i = 0; i < 2; i++)
                 menus.push_back(CreatePopupMenu());
         },
         [&] {
             for (HMENU m : menus)
                 DestroyMenu(m);
         }},
        {"hooks", &HeldObjects::hooks, 4,
         [&] {
             hooks.push_back(SetWindowsHookExW(WH_CBT, PassHook, nullptr, GetCurrentThreadId()));
             hooks.push_back(SetWindowsHookExW(WH_CALLWNDPROC, PassHook, nullptr, GetCurrentThreadId()));
             hooks.push_back(SetWindowsHookExA(WH_GETMESSAGE, PassHook, nullptr, GetCurrentThreadId()));
             winEvent = SetWinEventHook(EVENT_OBJECT_CREATE, EVENT_OBJECT_CREATE, nullptr, PassWinEvent,
                                        GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
         },
         [&] {
             for (HHOOK h : hooks)
                 UnhookWindowsHookEx(h);
             UnhookWinEvent(winEvent);
         }},
        {"icons", &HeldObjects::icons, 3,
         [&] {
             for (int i = 0; i < 3; i++)
                 icons.push_back(CreateIcon(nullptr, 32, 32, 1, 1, andMask, xorMask));
         },
         [&] {
             for (HICON i : icons)
                 DestroyIcon(i);
         },
         true},
        {"cursors", &HeldObjects::cursors, 2,
         [&] {
             for (int i = 0; i < 2; i++)
                 cursors.push_back(CreateCursor(nullptr, 1, 1, 32, 32, andMask, xorMask));
         },
         [&] {
             for (HCURSOR c : cursors)
                 DestroyCursor(c);
         },
         true},
    };
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        if (start.*kind.count < 0)
            continue;  // where only the sum of the USER objects is told
        const HeldObjects before = HeldByThisProcess();
        kind.make();
        const HeldObjects made = HeldByThisProcess();
        HeldObjects expected = before;
        expected.*kind.count += kind.made;
        if (kind.holdsGdi)
            expected.gdi = made.gdi;
        EXPECT_EQ(expected, made);
        kind.free();
        EXPECT_EQ(before, HeldByThisProcess()) << "once let go";
    }
}

TEST_F(HeldObjectsTest, NotesOfEveryLookHoldTheirShareNothingMoreForWorkAndNothingOnceGone) {
    WarmUp();
    for (const Look& look : kLooks) {
        SCOPED_TRACE(look.name);
        std::vector<CMemletData> notes = NotesOf(look);
        const HeldObjects none = HeldByThisProcess();
        ASSERT_GT(none.gdi, 0);

        Attach(notes[0]);
        Settle({notes[0]});
        const HeldObjects one = HeldByThisProcess();
        EXPECT_LE(one.gdi - none.gdi, kSharedBrushes + look.sharedFonts + look.gdi) << "the first note";
        EXPECT_LE(one.windows - none.windows, look.windows) << "the first note";
        for (int i = 1; i < kNotes; i++)
            Attach(notes[i]);
        Settle(notes);
        const HeldObjects all = HeldByThisProcess();
        EXPECT_LE(all.gdi - one.gdi, (kNotes - 1) * look.gdi) << "the notes after the first";
        EXPECT_LE(all.windows - one.windows, (kNotes - 1) * look.windows) << "the notes after the first";
        // Of the other kinds, notes hold nothing.
        HeldObjects others = all;
        others.gdi = none.gdi;
        others.windows = none.windows;
        EXPECT_EQ(none, others) << "kernel handles, menus, hooks, icons or cursors held by open notes";

        // The first round fills what fills once; in the next, no kind of
        // work keeps anything.
        const HeldObjects warm = Round(notes).back();
        const std::vector<HeldObjects> again = Round(notes);
        for (int k = 0; k < kWorkKinds; k++)
            EXPECT_EQ(k ? again[k - 1] : warm, again[k]) << "before and after the " << kWork[k];

        for (CMemletData& r : notes)
            r.EndMemlet();
        PumpPending();
        const HeldObjects gone = HeldByThisProcess();
        EXPECT_EQ(none, gone) << "once every note is gone";
        printf("%-32s GDI objects and windows: the first note +%d/+%d, %d more +%d/+%d; every kind (GDI objects/"
               "windows/kernel handles/menus/hooks/icons/cursors): none %s, at work %s, all gone %s\n",
               look.name, one.gdi - none.gdi, one.windows - none.windows, kNotes - 1, all.gdi - one.gdi,
               all.windows - one.windows, Figures(none).c_str(), Figures(again.back()).c_str(),
               Figures(gone).c_str());
    }
}

}  // namespace
