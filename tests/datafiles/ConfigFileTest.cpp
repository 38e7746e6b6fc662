// The line rule of the model table and of upload files, the snapshot's quoting, and how an upload
// line is taken, as tables.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "datafiles/ConfigFile.h"

namespace {

// Fields split at commas that lie outside quotes. Blanks, tabs and a carriage return around a
// field are dropped, inner ones stay, and a doubled quote inside quotes reads as one quote.
TEST(ConfigLineRule, SplitsAtCommasAndKeepsInnerBlanks) {
  struct Case {
    const char* Line;
    std::vector<std::string> Fields;
  };
  // Text after a closing quote is joined on, so "ab"cd gives abcd. An unclosed quote takes the
  // rest of the line as one field. An empty or blank-only line gives no fields, while ",," gives
  // three empty ones.
  const std::vector<Case> cases = {
      {"Name,Address,Value", {"Name", "Address", "Value"}},
      {"Grid Voltage,33552,2530", {"Grid Voltage", "33552", "2530"}},
      {"U High Off (0.1 V),33552,2400", {"U High Off (0.1 V)", "33552", "2400"}},
      {"\"Grid Voltage\",33552,2530", {"Grid Voltage", "33552", "2530"}},
      {"\"a, \"\"quoted\"\" b\",1,2", {"a, \"quoted\" b", "1", "2"}},
      {"  x ,\t 5\t, 7  \r", {"x", "5", "7"}},
      {"Ramp time,100,6000 sec\r", {"Ramp time", "100", "6000 sec"}},
      {"a\tb,1", {"a\tb", "1"}},
      {"a,,3", {"a", "", "3"}},
      {",,", {"", "", ""}},
      {"a,1,", {"a", "1", ""}},
      {"\"\",1,2", {"", "1", "2"}},
      {"\" padded \",1", {" padded ", "1"}},
      {"\"ab\"cd ,1", {"abcd", "1"}},
      {"\"open quote,1,2", {"open quote,1,2"}},
      {"", {}},
      {" \t\r", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Line);
    EXPECT_EQ(SplitConfigLine(c.Line), c.Fields);
  }
}

// A field is quoted only when it holds a comma or a quote, or begins or ends with a blank. A tab
// inside stays bare, because trimming touches only the ends.
TEST(ConfigLineRule, SnapshotQuotesOnlyWhereNeededAndReadsBack) {
  struct Case {
    std::string Field;
    std::string Written;
  };
  const std::vector<Case> cases = {
      {"plain", "plain"},
      {"U High Off (0.1 V)", "U High Off (0.1 V)"},
      {"tab\there", "tab\there"},
      {"", ""},
      {"a,b", "\"a,b\""},
      {"say \"hi\"", "\"say \"\"hi\"\"\""},
      {" lead", "\" lead\""},
      {"trail ", "\"trail \""},
      {"\"", "\"\"\"\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Field);
    EXPECT_EQ(QuoteConfigField(c.Field), c.Written);
    // Writing the field twice on one line checks that a quoted field ends at its own comma. For
    // the empty field the line is ",,1", which reads back as three fields.
    const std::string line = QuoteConfigField(c.Field) + "," + QuoteConfigField(c.Field) + ",1";
    EXPECT_EQ(SplitConfigLine(line), (std::vector<std::string>{c.Field, c.Field, "1"}));
  }
}

// The byte order mark is dropped only at the start of the text. Lines keep their carriage return
// for SplitConfigLine to trim, and a final line feed adds no empty line.
TEST(ConfigLineRule, FileLinesSkipAByteOrderMark) {
  EXPECT_EQ(SplitConfigFileLines("\xEF\xBB\xBFName,1,2\r\nb,3,4\r\n"),
            (std::vector<std::string>{"Name,1,2\r", "b,3,4\r"}));
  EXPECT_EQ(SplitConfigFileLines("a\nb"), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(SplitConfigFileLines("\xEF\xBB\xBF"), (std::vector<std::string>{}));
  // Only at the start: elsewhere the bytes are text of the line.
  EXPECT_EQ(SplitConfigFileLines("a\n\xEF\xBB\xBF" "b"), (std::vector<std::string>{"a", "\xEF\xBB\xBF" "b"}));

  // The heading row comes back as a row, and the blank line gives none. A register note stays in
  // Address until ConfigNumberText takes its leading digits, and a one-field line gets an empty
  // Address.
  const std::vector<ConfigArch> rows =
      ParseConfigModel("\xEF\xBB\xBFName,Address,Value\r\nU High Off (0.1 V),33552 (reg),\r\n\r\nOnly\n");
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].Name, "Name");
  EXPECT_EQ(rows[1].Name, "U High Off (0.1 V)");
  EXPECT_EQ(rows[1].Address, "33552 (reg)");
  EXPECT_EQ(ConfigNumberText(rows[1].Address), "33552");
  EXPECT_EQ(rows[2].Name, "Only");
  EXPECT_EQ(rows[2].Address, "");
}

// The register is judged before the value: a register that is 0, negative, above 65536, empty or
// not a number skips the line whatever its value. Values run from -32768 to 65535, and a negative
// one is kept as its 16-bit pattern (-1 gives 65535). Hex and trailing unit text are accepted; a
// point or exponent is refused. A b or B prefix marks a masked word: b4 and B32772 are taken,
// while b0, b32768, a bare or signed b and b65536 are refused.
TEST(ConfigUploadCheck, LinesAreSettingsSkippedOrRefused) {
  using K = UploadLine::Kind;
  struct Case {
    std::vector<std::string> Fields;
    K What;
    int32_t Register = 0;
    uint16_t Word = 0;
    bool Masked = false;
  };
  const std::vector<Case> cases = {
      {{"Max", "65536", "7"}, K::Setting, 65536, 7},
      {{"Top", "65535", "65535"}, K::Setting, 65535, 65535},
      {{"Neg", "100", "-1"}, K::Setting, 100, 65535},
      {{"Low", "100", "-32768"}, K::Setting, 100, 32768},
      {{"Zero", "100", "0"}, K::Setting, 100, 0},
      {{"Hex", "100", "0x10"}, K::Setting, 100, 16},
      {{"Unit", "100", "6000 sec"}, K::Setting, 100, 6000},
      {{"Noted register", "100 (U high)", "5"}, K::Setting, 100, 5},
      {{"Bit2 clear", "48158", "b4"}, K::Setting, 48158, 4, true},
      {{"Bit2 set", "48158", "B32772"}, K::Setting, 48158, 32772, true},
      {{"Heading", "0", "x"}, K::Skipped},
      {{"Heading", "-1", "x"}, K::Skipped},
      {{"Beyond", "70000", "5"}, K::Skipped},
      {{"Beyond", "65537", "5"}, K::Skipped},
      {{"Name", "Address", "Value"}, K::Skipped},
      {{"Empty register", "", "5"}, K::Skipped},
      {{"One field"}, K::Skipped},
      {{"Section", "0"}, K::Skipped},
      {{"Two fields", "100"}, K::Refused},
      {{"Spreadsheet number", "33552.0", "5"}, K::Refused},
      {{"Spreadsheet number", "3.36E+04", "5"}, K::Refused},
      {{"Unread", "100", "Error"}, K::Refused},
      {{"Empty", "100", ""}, K::Refused},
      {{"Word", "100", "abc"}, K::Refused},
      {{"Too high", "100", "65536"}, K::Refused},
      {{"Too low", "100", "-32769"}, K::Refused},
      {{"No bit", "100", "b32768"}, K::Refused},
      {{"No bit", "100", "b0"}, K::Refused},
      {{"Bare b", "100", "b"}, K::Refused},
      {{"Signed b", "100", "b-4"}, K::Refused},
      {{"Big b", "100", "b65536"}, K::Refused},
  };
  for (const Case& c : cases) {
    std::string trace;
    for (const std::string& f : c.Fields) trace += f + "|";
    SCOPED_TRACE(trace);
    const UploadLine r = CheckUploadLine(c.Fields);
    EXPECT_EQ(r.What, c.What);
    if (c.What == K::Setting) {
      EXPECT_EQ(r.Register, c.Register);
      EXPECT_EQ(r.Word, c.Word);
      EXPECT_EQ(r.Masked, c.Masked);
    }
    // A reason is given exactly when the line is refused.
    EXPECT_EQ(r.Reason.empty(), c.What != K::Refused);
  }
}

}  // namespace
