#pragma once
// Lines appended to the rich-edit log views (the event/debug log and the upgrade log) and two
// helpers on string grids. A null view or grid shows nothing.
#include <cstdint>
#include <string>

namespace vcl {
class TRichEdit;
class TStringGrid;
}  // namespace vcl

// Appends one line and posts the scroll to the end; a view of more than 5000 lines is cleared
// first. Never pumps messages. 0, or 1 when the line could not be appended (the view keeps
// what it held).
int LogEvent(vcl::TRichEdit* view, const std::string& text);

// Appends one line, posts the scroll to the end and pumps messages once. Always 0.
int LogLine(vcl::TRichEdit* view, const std::string& text);

// As LogLine, with the line in red; the view's text colour is restored afterwards.
int LogLineRed(vcl::TRichEdit* view, const std::string& text);

// Adds nothing (the upgrade calls it where it once logged sent frames). Always 0.
int LogTxHex(vcl::TRichEdit* view, const uint8_t* bytes, int32_t count);

// One line "   Rx: " followed by each byte as two upper-case hex digits and a blank; posts the
// scroll, pumps messages once, 0. More than 4096 bytes: nothing logged, 1.
int LogRxHex(vcl::TRichEdit* view, const uint8_t* bytes, int32_t count);

// One LogLine per data row: for columns 2 to 8 the header cell, ":", the row's cell and ", ".
int LogGridRows(vcl::TStringGrid* grid, vcl::TRichEdit* view);

// The first data row (1 and up) whose column 0 equals the key exactly, or 0.
int FindGridRowByKey(const std::string& key, vcl::TStringGrid* grid);
