/*
 * Tests the LogView helpers that write into a rich edit and read from a string grid. LogEvent
 * appends with a line cap and posts its scroll without running messages. LogLine and LogLineRed
 * append and do run pending messages. The tests also cover hex dumps of received and sent bytes,
 * dumps of grid rows, and lookup of a key in the first column. Each test builds a form with an
 * edit and a grid on it, and TearDown runs any posted messages before they are torn down.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "common/LogView.h"
#include "vcl/ComCtrls.h"
#include "vcl/Forms.h"
#include "vcl/Grids.h"

namespace {

class LogView : public ::testing::Test {
protected:
    std::unique_ptr<vcl::TForm> Form = std::make_unique<vcl::TForm>(nullptr);
    // Declared after Form, because members are built in order and this initializer needs
    // Form.get().
    vcl::TRichEdit* View = new vcl::TRichEdit(Form.get());
    vcl::TStringGrid* Grid = new vcl::TStringGrid(Form.get());
    vcl::TStringList& Lines() { return *View->Lines; }
    // Runs anything LogEvent posted while View still exists.
    void TearDown() override { vcl::Application->ProcessMessages(); }
    // Runs what is posted; true when a message posted before the call had already run.
    bool PumpedDuring(const std::function<void()>& call)
    {
        bool ran = false;
        vcl::Application->Post([&] { ran = true; });
        call();
        const bool before = ran;
        vcl::Application->ProcessMessages();
        return before;
    }
};

// 5000 lines plus one gives 5001, which are kept. The next append finds 5001 already there, so it
// clears the view and starts again with one line.
TEST_F(LogView, LogEventKeepsAtMost5001Lines)
{
    for (int i = 0; i < 5000; ++i) Lines().Add("line " + std::to_string(i));
    EXPECT_EQ(LogEvent(View, "five thousand and one"), 0);
    EXPECT_EQ(Lines().Count(), 5001);
    EXPECT_EQ(LogEvent(View, "fresh"), 0);
    ASSERT_EQ(Lines().Count(), 1);
    EXPECT_EQ(Lines()[0], "fresh");
}

TEST_F(LogView, LogEventPostsTheScrollAndNeverPumps)
{
    for (int i = 0; i < 4; ++i) Lines().Add("x");
    // The scroll to the last line, index 4, happens only in PumpedDuring's own pump afterwards. A
    // null view returns 1.
    EXPECT_FALSE(PumpedDuring([&] { LogEvent(View, "last"); }));
    EXPECT_EQ(View->ScrolledToLine(), 4);
    EXPECT_EQ(LogEvent(nullptr, "nowhere"), 1);
}

TEST_F(LogView, LogEventReportsAFailedAppend)
{
    // An append that throws makes LogEvent return 1. The handler is cleared afterwards so TearDown
    // and later appends run normally.
    Lines().OnChange = [] { throw std::runtime_error("view gone"); };
    EXPECT_EQ(LogEvent(View, "x"), 1);
    Lines().OnChange = nullptr;
}

// Both calls run pending messages. The red line is coloured red, and the selection colour is set
// back to green afterwards. A null view returns 0 here, unlike LogEvent.
TEST_F(LogView, LogLineAndRedLinePump)
{
    View->SelAttributes.Color = vcl::clGreen;
    EXPECT_TRUE(PumpedDuring([&] { EXPECT_EQ(LogLine(View, "plain"), 0); }));
    EXPECT_TRUE(PumpedDuring([&] { EXPECT_EQ(LogLineRed(View, "alarm"), 0); }));
    ASSERT_EQ(Lines().Count(), 2);
    EXPECT_EQ(View->Lines->LineColor(0), vcl::clGreen);
    EXPECT_EQ(View->Lines->LineColor(1), vcl::clRed);
    EXPECT_EQ(View->SelAttributes.Color, vcl::clGreen);
    EXPECT_EQ(View->ScrolledToLine(), 1);
    EXPECT_EQ(LogLine(nullptr, "x"), 0);
}

// Each line is "   Rx: " followed by each byte as two upper-case hex digits and a space. A count
// of zero or less gives the bare label. 4096 bytes are accepted and make a line of 7 + 3 * 4096
// characters, while 4097 is refused with 1 and adds nothing.
TEST_F(LogView, RxHexLinesAndLimit)
{
    const uint8_t bytes[] = {0x01, 0x0A, 0xFF};
    EXPECT_EQ(LogRxHex(View, bytes, 3), 0);
    EXPECT_EQ(LogRxHex(View, bytes, 0), 0);
    EXPECT_EQ(LogRxHex(View, bytes, -5), 0);
    ASSERT_EQ(Lines().Count(), 3);
    EXPECT_EQ(Lines()[0], "   Rx: 01 0A FF ");
    EXPECT_EQ(Lines()[1], "   Rx: ");
    EXPECT_EQ(Lines()[2], "   Rx: ");

    std::vector<uint8_t> big(4097, 0xAB);
    EXPECT_EQ(LogRxHex(View, big.data(), 4096), 0);
    EXPECT_EQ(Lines()[3].size(), 7u + 3u * 4096u);
    EXPECT_EQ(LogRxHex(View, big.data(), 4097), 1);
    EXPECT_EQ(Lines().Count(), 4);

    // These Tx calls return 0 but add no line to this view.
    EXPECT_EQ(LogTxHex(View, bytes, 3), 0);
    EXPECT_EQ(LogTxHex(View, nullptr, 100000), 0);
    EXPECT_EQ(Lines().Count(), 4);
}

// Only columns 2 to 8 are dumped, each as "header:cell, " with a trailing comma. Rows start at 1,
// so a grid with only its header writes nothing.
TEST_F(LogView, GridRowsDumpColumnsTwoToEight)
{
    Grid->ColCount = 10;
    Grid->RowCount = 1;
    for (int c = 0; c < 10; ++c) Grid->Cells[c][0] = "H" + std::to_string(c);
    EXPECT_EQ(LogGridRows(Grid, View), 0);
    EXPECT_EQ(Lines().Count(), 0);  // the header alone: nothing

    Grid->RowCount = 3;
    for (int r = 1; r < 3; ++r)
        for (int c = 0; c < 10; ++c) Grid->Cells[c][r] = std::to_string(r) + "." + std::to_string(c);
    EXPECT_EQ(LogGridRows(Grid, View), 0);
    ASSERT_EQ(Lines().Count(), 2);
    EXPECT_EQ(Lines()[0], "H2:1.2, H3:1.3, H4:1.4, H5:1.5, H6:1.6, H7:1.7, H8:1.8, ");
    EXPECT_EQ(Lines()[1], "H2:2.2, H3:2.3, H4:2.4, H5:2.5, H6:2.6, H7:2.7, H8:2.8, ");
}

// The key must match column 0 exactly, letter case included, starting from row 1. The first match
// wins, so "Power" finds row 2, not row 4. No match, an empty key, a null grid or only a header
// all give 0.
TEST_F(LogView, FindGridRowByKey)
{
    Grid->RowCount = 1;
    Grid->Cells[0][0] = "Key";
    EXPECT_EQ(FindGridRowByKey("Key", Grid), 0);  // the header never matches

    Grid->RowCount = 5;
    Grid->Cells[0][1] = "Voltage";
    Grid->Cells[0][2] = "Power";
    Grid->Cells[0][3] = "power";
    Grid->Cells[0][4] = "Power";
    EXPECT_EQ(FindGridRowByKey("Power", Grid), 2);
    EXPECT_EQ(FindGridRowByKey("power", Grid), 3);
    EXPECT_EQ(FindGridRowByKey("Volt", Grid), 0);
    EXPECT_EQ(FindGridRowByKey("", Grid), 0);
    EXPECT_EQ(FindGridRowByKey("Power", nullptr), 0);
}

}  // namespace
