/*
 * Appends text lines to rich-edit log views and scans string grids. Most writers add the line
 * through AppendAndScroll and then call Pump once, so queued window messages are handled between
 * lines. LogEvent skips the pump and catches any failure of the append.
 */
#include "common/LogView.h"

#include <cstdio>

#include "vcl/ComCtrls.h"
#include "vcl/Forms.h"
#include "vcl/Grids.h"

namespace {

constexpr int kMaxEventLines = 5000;
constexpr int32_t kMaxRxHexBytes = 4096;

void AppendAndScroll(vcl::TRichEdit* view, const std::string& text)
{
    view->Lines->Add(text);
    view->PostScrollToEnd();
}

void Pump()
{
    if (vcl::Application) vcl::Application->ProcessMessages();
}

}  // namespace

int LogEvent(vcl::TRichEdit* view, const std::string& text)
{
    if (view == nullptr) return 1;
    try {
        // The view is cleared once it holds more than 5000 lines, so it never holds more than
        // 5001.
        if (view->Lines->Count() > kMaxEventLines) view->Lines->Clear();
        AppendAndScroll(view, text);
    } catch (...) {
        return 1;
    }
    return 0;
}

int LogLine(vcl::TRichEdit* view, const std::string& text)
{
    if (view == nullptr) return 0;
    AppendAndScroll(view, text);
    Pump();
    return 0;
}

int LogLineRed(vcl::TRichEdit* view, const std::string& text)
{
    if (view == nullptr) return 0;
    // The colour of the text being added is saved and then restored, so only this line is red.
    const vcl::TColor before = view->SelAttributes.Color;
    view->SelAttributes.Color = vcl::clRed;
    view->Lines->Add(text);
    view->SelAttributes.Color = before;
    view->PostScrollToEnd();
    Pump();
    return 0;
}

int LogTxHex(vcl::TRichEdit*, const uint8_t*, int32_t)
{
    return 0;
}

int LogRxHex(vcl::TRichEdit* view, const uint8_t* bytes, int32_t count)
{
    // The cap is checked before the null view, so an oversized count returns 1 even when there is
    // no view.
    if (count > kMaxRxHexBytes) return 1;
    if (view == nullptr) return 0;
    std::string line = "   Rx: ";
    if (bytes != nullptr) {
        // A negative count reserves nothing and the loop adds no bytes, which leaves "   Rx: "
        // alone.
        line.reserve(line.size() + 3 * static_cast<size_t>(count > 0 ? count : 0));
        // Four bytes hold two hex digits, a blank and the terminating NUL.
        char hex[4];
        for (int32_t i = 0; i < count; ++i) {
            std::snprintf(hex, sizeof hex, "%02X ", bytes[i]);
            line += hex;
        }
    }
    AppendAndScroll(view, line);
    Pump();
    return 0;
}

int LogGridRows(vcl::TStringGrid* grid, vcl::TRichEdit* view)
{
    if (grid == nullptr) return 0;
    const int rows = grid->RowCount;
    for (int row = 1; row < rows; ++row) {
        std::string line;
        // Row 0 holds the headers; columns 2 to 8 are read whatever the grid's column count is.
        for (int col = 2; col <= 8; ++col) line += grid->Cell(col, 0) + ":" + grid->Cell(col, row) + ", ";
        LogLine(view, line);
    }
    return 0;
}

int FindGridRowByKey(const std::string& key, vcl::TStringGrid* grid)
{
    if (grid == nullptr) return 0;
    const int rows = grid->RowCount;
    for (int row = 1; row < rows; ++row)
        if (grid->Cell(0, row) == key) return row;
    return 0;
}
