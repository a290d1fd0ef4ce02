// Every field whose text is kept in CP932, and every way a text reaches
// it: what the field shows is what is saved and read back.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "dialogs/EditDlg.h"
#include "dialogs/MatchConditionDlg.h"
#include "dialogs/PoreSetSettingDlg.h"
#include "framework/ModalScript.h"
#include "framework/StoredText.h"
#include "framework/TestWindows.h"
#include "framework/Text.h"
#include "framework/WideUnits.h"
#include "model/MemletData.h"
#include "note/MemletWin.h"
#include "note/NoteFixture.h"
#include "res/resource.h"
#include "storage/SectionFixture.h"
#include "storage/WriteIniFile.h"
#include "text/Entry.h"

namespace {

// Typed, pasted, composed or set, the same: what CP932 cannot hold is left
// out, a best fit goes in as it reads back, the rest as it is.
const std::wstring kGiven = L"会議 café ☕ 😀 𠮷 한국 終わり";
const std::wstring kKept = L"会議 cafe     終わり";

struct Way {
    const char* name;
    void (*enter)(HWND field, const std::wstring& text);
};
const Way kWays[] = {
    {"keys", TypeKeys},
    {"clipboard", Paste},
    {"input method", Compose},
    {"WM_SETTEXT", [](HWND field, const std::wstring& text) { SendMessageW(field, WM_SETTEXT, 0, (LPARAM)text.c_str()); }},
    {"EM_REPLACESEL",
     [](HWND field, const std::wstring& text) { SendMessageW(field, EM_REPLACESEL, TRUE, (LPARAM)text.c_str()); }},
};

// The text entered where the caret is, and all of it taken: the keys and
// the input method's characters come through the queue.
void EnterAndSettle(HWND field, const Way& way, const std::wstring& text) {
    way.enter(field, text);
    EXPECT_TRUE(Settle(field)) << "what was entered was not all taken";
}

class FieldEntry : public NoteTest {
public:
    // Each field, with before in it and the caret at its end: the text
    // entered, what it showed, and what was stored.
    void Note(const std::string& before, const Way& way, const std::wstring& text, std::wstring& shown,
              std::string& saved) {
        CMemletData r;
        r.m_rectWin = RECT{750, 200, 1000, 300};
        r.m_strText = before;
        r.StartMemlet(m_target.m_hWnd);
        ASSERT_TRUE(r.m_pMemletWin);
        HWND note = r.m_pMemletWin->m_hWnd, field = r.m_pMemletWin->m_editMemlet.m_hWnd;
        ASSERT_TRUE(PumpUntil([note] { return IsWindowEnabled(note) != 0; }));
        ASSERT_EQ(ToWide(before), GetWindowTextWide(field));
        SetFocus(field);
        EnterAndSettle(field, way, text);
        shown = GetWindowTextWide(field);
        // Closed: the record takes the text, writes its section and reads it back.
        r.EndMemlet();
        std::wstring path = SectionTestPath(L"fieldentry.ini");
        CWriteIniFile writer;
        ASSERT_TRUE(writer.openFile(path));
        ASSERT_EQ(1, r.WriteIniSection(writer, 0, 0, "MEMLETITEM0", path));
        ASSERT_TRUE(writer.closeFile());
        CMemletData back;
        back.ReadIniSection(0, "MEMLETITEM0", path);
        saved = back.m_strText;
    }

    void Body(const std::string& before, const Way& way, const std::wstring& text, std::wstring& shown,
              std::string& saved) {
        CEditDlg dlg;
        dlg.m_strText = before;
        EnterInDialog(dlg, "本文編集", IDC_EDIT_BODY, way, text, shown);
        saved = dlg.m_strText;
    }

    void Match(int id, const Way& way, std::wstring& shown, std::string& saved) {
        CMatchConditionDlg dlg;
        dlg.m_MemletData.m_nProcessFlag = 1;
        EnterInDialog(dlg, "マッチング条件設定", id, way, kGiven, shown);
        CMemletData d = dlg.GetMemletData();
        saved = id == IDC_EDIT_TITLEPART ? d.m_strPart : d.m_strExPart;
    }

    void Preset(const Way& way, std::wstring& shown, std::string& saved) {
        CPoreSetSettingDlg dlg;
        dlg.m_nMode = 0;
        dlg.m_PreSetCondData.m_strExeName = "NOTEPAD.EXE";
        dlg.m_PreSetCondData.m_strExClass = "Edit";
        EnterInDialog(dlg, "プリセット条件設定", IDC_EDIT_CONDNAME, way, kGiven, shown);
        saved = dlg.GetPreSetCondData().m_strCondName;
    }

private:
    // The dialog run modal: the text entered into one of its fields, then OK.
    static void EnterInDialog(CDialog& dlg, const char* caption, int id, const Way& way, const std::wstring& text,
                              std::wstring& shown) {
        CModalScript script(caption, [&](HWND h) {
            HWND field = GetDlgItem(h, id);
            SetFocus(field);
            EnterAndSettle(field, way, text);
            shown = GetWindowTextWide(field);
            SendMessageW(GetDlgItem(h, IDOK), BM_CLICK, 0, 0);
        });
        EXPECT_EQ(IDOK, dlg.DoModal());
    }
};

TEST_F(FieldEntry, WhatTheFieldShowsIsWhatIsSaved) {
    const struct {
        const char* name;
        std::function<void(FieldEntry&, const Way&, std::wstring&, std::string&)> run;
    } fields[] = {
        {"note", [](FieldEntry& t, const Way& w, std::wstring& s, std::string& v) { t.Note("", w, kGiven, s, v); }},
        {"body", [](FieldEntry& t, const Way& w, std::wstring& s, std::string& v) { t.Body("", w, kGiven, s, v); }},
        {"title part",
         [](FieldEntry& t, const Way& w, std::wstring& s, std::string& v) { t.Match(IDC_EDIT_TITLEPART, w, s, v); }},
        {"child text part",
         [](FieldEntry& t, const Way& w, std::wstring& s, std::string& v) { t.Match(IDC_EDIT_EXPART, w, s, v); }},
        {"preset name", [](FieldEntry& t, const Way& w, std::wstring& s, std::string& v) { t.Preset(w, s, v); }},
    };
    for (const auto& field : fields) {
        for (const Way& way : kWays) {
            SCOPED_TRACE(std::string(field.name) + ", " + way.name);
            std::wstring shown;
            std::string saved;
            field.run(*this, way, shown, saved);
            EXPECT_EQ(Units(kKept), Units(shown));
            EXPECT_EQ(Units(shown), Units(ToWide(saved)));
        }
    }
}

// At the limit of 4,000 bytes, what CP932 cannot hold is left out before
// the limit is counted: what fits of the rest stays, in order, and what
// follows the first character that does not fit goes with it.
TEST_F(FieldEntry, AtTheByteLimitWhatIsLeftOutTakesNoRoom) {
    const std::string a3990(3990, 'a'), a3995(3995, 'a');
    std::wstring emoji20;
    for (int i = 0; i < 20; i++)
        emoji20 += L"😀";
    const struct {
        const char* what;
        std::string before;  // the caret at its end
        std::wstring entered;
        std::string kept;  // the whole text after
    } cases[] = {
        {"plain, what fits", a3995, L"bcdefgh", a3995 + "bcdef"},
        {"left out, the rest just fits", a3995, L"b😀c😀d😀e😀f", a3995 + "bcdef"},
        {"left out, the rest cut", a3995, L"b😀c☕d😀e한f😀g😀", a3995 + "bcdef"},
        {"a best fit counted as it is saved", a3995, L"bécdéf", a3995 + "becde"},
        {"a double-byte character at the limit", std::string(3997, 'a'), L"😀あ😀い", std::string(3997, 'a') + "あ"},
        {"more left out than the control counts", a3990, emoji20 + L"bcdefghij", a3990 + "bcdefghij"},
        {"a character beyond the plane, and Hangul", std::string(3996, 'a'), L"한b𠮷c국de",
         std::string(3996, 'a') + "bcde"},
        {"well within", "", L"会議 😀 終わり", "会議  終わり"},
    };
    const struct {
        const char* name;
        void (FieldEntry::*run)(const std::string&, const Way&, const std::wstring&, std::wstring&, std::string&);
    } fields[] = {{"note", &FieldEntry::Note}, {"body", &FieldEntry::Body}};
    for (const auto& c : cases) {
        for (const auto& field : fields) {
            for (const Way& way : kWays) {
                const bool set = std::string(way.name) == "WM_SETTEXT";
                // A text set is the whole text: set whole when it fits.
                std::wstring entered = set ? ToWide(c.before) + c.entered : c.entered;
                if (set && ByteLength(StoredForm(entered)) > 4000)
                    continue;
                SCOPED_TRACE(std::string(c.what) + ", " + field.name + ", " + way.name);
                std::wstring shown;
                std::string saved;
                (this->*field.run)(c.before, way, entered, shown, saved);
                // Told by what follows the text that was there.
                const size_t n = c.before.size();
                EXPECT_EQ(ToWide(c.before), shown.substr(0, n)) << "the text there was changed";
                EXPECT_EQ(Units(ToWide(c.kept.substr(n))), Units(shown.substr(std::min(n, shown.size()))));
                EXPECT_EQ(c.before, saved.substr(0, n)) << "the text there was changed";
                EXPECT_EQ(c.kept.substr(n), saved.substr(std::min(n, saved.size())));
            }
        }
    }
}

}  // namespace
