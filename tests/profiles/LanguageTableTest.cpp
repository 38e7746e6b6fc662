// The language table: translating the marked captions, the search errors, the language label, the
// label listing and the shipped table against the captions the form files mark.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "ProfilesFixture.h"
#include "profiles/LanguageTable.h"
#include "vcl/ComCtrls.h"
#include "vcl/Grids.h"
#include "vcl/StdCtrls.h"

namespace {

using proftest::EventLogFormTest;
using proftest::MainWindowProfilesTest;
using proftest::WriteFile;

// UTF-8 text as UTF-16 little-endian bytes, with a byte-order mark when asked.
std::string Utf16(const std::string& utf8, bool bom = true) {
  // With bom set, the output starts with the two-byte UTF-16 little-endian byte-order mark.
  std::string out = bom ? std::string("\xFF\xFE", 2) : std::string();
  // The lead byte sets the sequence length: below 0x80 one byte, below 0xE0 two, below 0xF0 three,
  // otherwise four. Each following byte adds its low 6 bits to the code point.
  for (size_t i = 0; i < utf8.size();) {
    const auto c = static_cast<unsigned char>(utf8[i]);
    uint32_t cp;
    int n;
    if (c < 0x80) { cp = c; n = 1; }
    else if (c < 0xE0) { cp = c & 0x1F; n = 2; }
    else if (c < 0xF0) { cp = c & 0x0F; n = 3; }
    else { cp = c & 0x07; n = 4; }
    for (int k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + static_cast<size_t>(k)]) & 0x3F);
    i += static_cast<size_t>(n);
    // Writes one 16-bit unit with its low byte first.
    auto put = [&](uint32_t u) {
      out.push_back(static_cast<char>(u & 0xFF));
      out.push_back(static_cast<char>(u >> 8));
    };
    // A code point above 0xFFFF becomes a surrogate pair. For example, U+10000 gives 0 after
    // subtracting 0x10000, so it is written as D800 followed by DC00.
    if (cp >= 0x10000) {
      put(0xD800 + ((cp - 0x10000) >> 10));
      put(0xDC00 + ((cp - 0x10000) & 0x3FF));
    } else {
      put(cp);
    }
  }
  return out;
}

// LanguageChange fills a hidden grid named Grid_MultiLang with the table's cells. This fixture
// adds that grid to the event-log form, with no fixed rows or columns.
class LanguageTable : public EventLogFormTest {
 protected:
  // Some tests call SetUp again to get a fresh form and grid, so controls from an earlier case
  // cannot change the results.
  void SetUp() override {
    EventLogFormTest::SetUp();
    grid = new vcl::TStringGrid(form.get());
    grid->Name = "Grid_MultiLang";
    grid->FixedRows = 0;
    grid->FixedCols = 0;
    grid->Visible = false;
  }
  // Both helpers create a control owned by the form. A Tag of 1 marks its caption for translation;
  // these tests show that Tag 0 is never translated.
  vcl::TLabel* Label(const std::string& name, const std::string& caption, int tag) {
    auto* l = new vcl::TLabel(form.get());
    l->Name = name;
    l->Caption = caption;
    l->Tag = tag;
    return l;
  }
  vcl::TRadioButton* Radio(const std::string& name, const std::string& caption, int tag) {
    auto* r = new vcl::TRadioButton(form.get());
    r->Name = name;
    r->Caption = caption;
    r->Tag = tag;
    return r;
  }
  // Writes the bytes to profile/LangTable.ZRV under base, the file that LanguageChange reads.
  void Table(const std::string& bytes) { WriteFile(base + "profile/LangTable.ZRV", bytes); }

  vcl::TStringGrid* grid = nullptr;
};

// The first column is the English key and each later column is one language. The text mixes CRLF,
// LF and lone CR line ends, and has a short row, an empty last cell and a blank line, for 9 lines
// in all. "Output" appears twice: the first match wins, so the result is "Ausgang", not "Zweiter".
// "Output " with a trailing space is a separate key.
const std::string Fixture =
    "English\tGerman\tFrench\r\n"
    "Output\tAusgang\tSortie\r\n"
    "Output \tAusgang mit Blank\tSortie avec blanc\r\n"
    "Output\tZweiter\tDeuxième\r\n"
    "Only German\tNur Deutsch\n"
    "Trailing\tHinten\t\r"
    "Ünïcödé 日本\tUmlaut\tAccent\r\n"
    "\r\n"
    "Radio\tFunk\tRadio FR";

TEST_F(LanguageTable, MarkedCaptionsByLanguage) {
  struct Case {
    int Language;
    std::vector<std::string> Captions;  // of out, outBlank, onlyGerman, trailing, unicode, radio
  };
  // Languages 0 and -1 keep the English captions. Language 3 has no column, so every marked
  // caption becomes empty.
  const std::vector<Case> cases = {
      {1, {"Ausgang", "Ausgang mit Blank", "Nur Deutsch", "Hinten", "Umlaut", "Funk"}},
      {2, {"Sortie", "Sortie avec blanc", "", "", "Accent", "Radio FR"}},  // a missing cell empties
      {3, {"", "", "", "", "", ""}},                                      // no fourth column
      {0, {"Output", "Output ", "Only German", "Trailing", "Ünïcödé 日本", "Radio"}},
      {-1, {"Output", "Output ", "Only German", "Trailing", "Ünïcödé 日本", "Radio"}},
  };
  Table(Utf16(Fixture));
  for (const auto& c : cases) {
    SetUp();  // a fresh form
    Table(Utf16(Fixture));
    std::vector<vcl::TControl*> controls = {Label("L1", "Output", 1), Label("L2", "Output ", 1),
                                            Label("L3", "Only German", 1), Label("L4", "Trailing", 1),
                                            Label("L5", "Ünïcödé 日本", 1), Radio("R1", "Radio", 1)};
    auto* untagged = Label("L6", "Output", 0);
    LanguageChange(*form, c.Language, base);
    std::vector<std::string> got;
    for (auto* ctl : controls) got.push_back(ctl->Caption);
    EXPECT_EQ(got, c.Captions) << "language " << c.Language;
    EXPECT_EQ(untagged->Caption.Get(), "Output") << "Tag 0 is never translated";
    EXPECT_TRUE(LogLines().empty()) << "language " << c.Language;
  }
}

TEST_F(LanguageTable, GridHoldsEveryLineAndCell) {
  Table(Utf16(Fixture));
  Label("L1", "Output", 1);
  LanguageChange(*form, 1, base);
  // Cell takes the column and then the row. Row 5 ends in a tab, so its third cell is empty. Row 7
  // is the blank line.
  EXPECT_EQ(grid->RowCount, 9);
  EXPECT_EQ(grid->Cell(0, 0), "English");
  EXPECT_EQ(grid->Cell(2, 3), "Deuxième");
  EXPECT_EQ(grid->Cell(1, 4), "Nur Deutsch");
  EXPECT_EQ(grid->Cell(2, 5), "");
  EXPECT_EQ(grid->Cell(0, 7), "");
  EXPECT_EQ(grid->Cell(2, 8), "Radio FR");
  EXPECT_FALSE(grid->Visible);
}

// Only a Tag 1 label or radio with no match logs "<caption> Search Error". The Tag 0 label and the
// Tag 1 check box log nothing. A table that is not UTF-16, an empty file, or a key that appears
// only in the header row also leaves "Output" unmatched.
TEST_F(LanguageTable, SearchErrorsOnlyForMarkedLabelsAndRadios) {
  struct Case {
    const char* What;
    std::string Bytes;
    std::vector<std::string> Errors;
  };
  const std::string eightBit = "English\tGerman\r\nOutput\tAusgang\r\nMissing\tFehlt\r\n";
  const std::vector<Case> cases = {
      {"table", Utf16(Fixture), {"Missing Search Error", "Radio X Search Error"}},
      {"table without byte-order mark", Utf16(Fixture, false), {"Missing Search Error", "Radio X Search Error"}},
      {"8-bit table", eightBit, {"Output Search Error", "Missing Search Error", "Radio X Search Error"}},
      {"empty table", "", {"Output Search Error", "Missing Search Error", "Radio X Search Error"}},
      {"header row never matches", Utf16("Output\tKopf\r\n"), {"Output Search Error", "Missing Search Error", "Radio X Search Error"}},
  };
  for (const auto& c : cases) {
    SetUp();  // a fresh form
    Table(c.Bytes);
    auto* out = Label("L1", "Output", 1);
    auto* missing = Label("L2", "Missing", 1);
    Label("L3", "Untranslated", 0);
    Radio("R1", "Radio X", 1);
    auto* check = new vcl::TCheckBox(form.get());
    check->Caption = "Check";
    check->Tag = 1;
    LanguageChange(*form, 1, base);
    EXPECT_EQ(LogLines(), c.Errors) << c.What;
    EXPECT_EQ(missing->Caption.Get(), "Missing") << c.What;
    // Exactly two errors means the table was read, so "Output" must have been translated.
    const std::string expected = c.Errors.size() == 2 ? "Ausgang" : "Output";
    EXPECT_EQ(out->Caption.Get(), expected) << c.What;
  }
}

// When the table file does not exist, captions stay as they are, nothing is logged and the grid
// keeps its default 5 rows.
TEST_F(LanguageTable, NoTableChangesNothingSilently) {
  auto* l = Label("L1", "Output", 1);
  LanguageChange(*form, 1, base);
  EXPECT_EQ(l->Caption.Get(), "Output");
  EXPECT_TRUE(LogLines().empty());
  EXPECT_EQ(grid->RowCount, 5) << "the grid is untouched";
}

// Languages 0 and 3 both show "English". The label listing logs every label in creation order,
// whatever its Tag, and leaves out radios. "French" comes first because it is the caption left on
// Label_SelectLanguage.
TEST_F(LanguageTable, SelectedLanguageLabelAndPrintLabels) {
  auto* select = Label("Label_SelectLanguage", "English", 0);
  for (auto [language, caption] : std::vector<std::pair<int, std::string>>{{0, "English"}, {3, "English"}, {1, "German"}, {2, "French"}}) {
    ShowSelectedLanguage(*form, language);
    EXPECT_EQ(select->Caption.Get(), caption) << language;
  }
  Label("A", "first", 0);
  Radio("R", "radio", 1);
  Label("B", "second", 1);
  Btn_PrintLabelClick(*form);
  EXPECT_EQ(LogLines(), (std::vector<std::string>{"French", "first", "second"}));
}

// The index is stored before the form closes, so the close handler already sees 2. The relaunch
// callback runs only after the close.
TEST_F(LanguageTable, FlagImageSavesTheLanguageThenRestarts) {
  MainState state;
  std::vector<std::string> order;
  form->OnClose = [&](vcl::TObject*, vcl::TCloseAction&) { order.push_back("close " + std::to_string(state.LanguageIndex)); };
  SelectLanguageAndRestart(*form, state, 2, [&] { order.push_back("relaunch"); });
  EXPECT_EQ(state.LanguageIndex, 2);
  EXPECT_EQ(order, (std::vector<std::string>{"close 2", "relaunch"}));
}

// A final line end adds no empty line, and empty input gives no lines. A character outside the
// 16-bit range comes back as the same UTF-8 bytes.
TEST(LanguageTableLines, Utf16LineEnds) {
  struct Case {
    std::string Text;
    std::vector<std::string> Lines;
  };
  const std::vector<Case> cases = {
      {"a\r\nb\nc\rd", {"a", "b", "c", "d"}},
      {"a\r\n", {"a"}},
      {"a\r\n\r\n", {"a", ""}},
      {"\n", {""}},
      {"", {}},
      {"x\xF0\x9F\x98\x80y", {"x\xF0\x9F\x98\x80y"}},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadUtf16Lines(Utf16(c.Text)), c.Lines) << c.Text;
  // A lone surrogate and an odd last byte do not stop the reading.
  EXPECT_EQ(ReadUtf16Lines(std::string("\x00\xD8" "a\x00" "b", 5)), (std::vector<std::string>{"\xEF\xBF\xBD" "a"}));
}

// The shipped table must translate every caption the form files mark for translation.
class ShippedLanguageTable : public MainWindowProfilesTest {};

TEST_F(ShippedLanguageTable, EveryMarkedCaptionHasGermanAndFrench) {
  const std::string table = HELVION_SOURCE_DIR "/data/profile/LangTable.ZRV";
  ASSERT_TRUE(proftest::Exists(table));
  WriteFile(base + "profile/LangTable.ZRV", proftest::ReadFile(table));
  std::vector<std::string> marked;
  // Marked means Tag 1 with a class name of exactly TLabel or TRadioButton. These are the controls
  // whose missing keys log search errors.
  for (int i = 0; i < form->ComponentCount(); ++i) {
    auto* c = dynamic_cast<vcl::TControl*>(form->Components(i));
    if (c && c->Tag == 1 && (c->ClassNameIs("TLabel") || c->ClassNameIs("TRadioButton"))) marked.push_back(c->Caption);
  }
  ASSERT_FALSE(marked.empty());
  std::set<std::string> missing;
  // Language 1 uses the fixture's window and language 2 a fresh one. Each search error logged to
  // List_Event, from either language, is gathered into the missing set.
  for (int language : {1, 2}) {
    if (language > 1) form = MakeWindow();  // a fresh window for each language
    LanguageChange(*form, language, base);
    for (int i = 0; i < form->List_Event->Lines->Count(); ++i) missing.insert((*form->List_Event->Lines)[i]);
    for (int i = 0; i < form->ComponentCount(); ++i) {
      auto* c = dynamic_cast<vcl::TControl*>(form->Components(i));
      if (c && c->Tag == 1 && (c->ClassNameIs("TLabel") || c->ClassNameIs("TRadioButton"))) {
        EXPECT_FALSE(c->Caption.Get().empty()) << c->Name.Get() << " has no text in language " << language;
      }
    }
  }
  EXPECT_TRUE(missing.empty()) << "marked captions missing from LangTable.ZRV: " << ::testing::PrintToString(missing);
}

}  // namespace
