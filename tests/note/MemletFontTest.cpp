// Notes of the same font share one GDI font; it stays while any of them
// holds it and is deleted with the last.
#include <gtest/gtest.h>

#include <cstring>

#include "framework/TestWindows.h"
#include "model/MemletData.h"
#include "note/NoteFixture.h"

namespace {

HFONT FieldFont(CMemletWin* win) { return (HFONT)SendMessageW(win->m_editMemlet.m_hWnd, WM_GETFONT, 0, 0); }

NoteLook At(int i) {
    NoteLook look;
    look.rect = Offset(look.rect, i * 20, i * 20);
    return look;
}

void Close(CMemletWin* win) {
    win->DestroyWindow();
    PumpPending();
}

}  // namespace

TEST_F(NoteTest, NotesOfOneFontShareItUntilTheLastLetsItGo) {
    LOGFONTA larger = DefaultMemletFont();
    larger.lfHeight *= 2;
    CMemletWin* a = Open(At(0));
    CMemletWin* b = Open(At(1));
    CMemletWin* c = Open(At(2));
    ASSERT_TRUE(a && b && c);
    // Whatever follows the face name's end counts for nothing.
    LOGFONTA padded = larger;
    memset(padded.lfFaceName + strlen(padded.lfFaceName) + 1, 'x',
           LF_FACESIZE - strlen(padded.lfFaceName) - 1);
    c->setFont(padded);
    HFONT usual = FieldFont(a), large = FieldFont(c);
    EXPECT_EQ(OBJ_FONT, GetObjectType(usual));
    EXPECT_EQ(usual, FieldFont(b));
    EXPECT_NE(usual, large);
    EXPECT_EQ(larger.lfHeight, c->getLogFont().lfHeight);

    // a changes over to c's font; b keeps the usual one.
    a->setFont(larger);
    EXPECT_EQ(large, FieldFont(a));
    EXPECT_EQ(usual, FieldFont(b));
    EXPECT_EQ(OBJ_FONT, GetObjectType(usual));
    EXPECT_EQ(DefaultMemletFont().lfHeight, b->getLogFont().lfHeight);

    Close(b);
    EXPECT_EQ(0u, GetObjectType(usual)) << "the usual font outlived its last note";
    Close(c);
    EXPECT_EQ(OBJ_FONT, GetObjectType(large));
    EXPECT_EQ(large, FieldFont(a));
    Close(a);
    EXPECT_EQ(0u, GetObjectType(large)) << "the larger font outlived its last note";
}
