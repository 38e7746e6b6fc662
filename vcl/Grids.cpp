/*
 * Keeps a string grid's texts, column widths and row heights, and draws and selects its cells
 * through user handlers. Cell texts sit in rows of strings that grow only when a non-empty text is
 * written, so reads outside the stored area return one shared empty string. Each call that changes
 * or clears texts takes a new value from one process-wide counter into cellRevision_ and notifies
 * Cells. Widths and heights are stored only where set and fall back to the defaults; CellRect adds
 * them up with one-pixel lines. DrawCell fills the cell on the bitmap from Canvas before
 * OnDrawCell runs, and SelectCell asks OnSelectCell before moving Col and Row.
 */
#include "vcl/Grids.h"

namespace vcl {

namespace {
// Returned by reference for every cell without storage, so Cell never allocates; it lives as long
// as the program.
const std::string kEmpty;
// One count for all grids, so no two states of any grids share a revision.
uint64_t NextRevision() {
  static uint64_t revision = 0;
  // Pre-increment hands out 1 first, so a change never yields 0, the revision a grid starts with.
  return ++revision;
}
}  // namespace

TStringGrid::TStringGrid(TComponent* AOwner) : TWinControl(AOwner) {
  Width.Raw() = 320;
  Height.Raw() = 120;
  Color.Raw() = clWindow;
}

const std::string& TStringGrid::Cell(int col, int row) const {
  // Negative indexes and rows past the stored ones read as empty, as does a column past the end of
  // a shorter row.
  if (row < 0 || col < 0 || static_cast<size_t>(row) >= rows_.size()) return kEmpty;
  const auto& r = rows_[static_cast<size_t>(row)];
  return static_cast<size_t>(col) < r.size() ? r[static_cast<size_t>(col)] : kEmpty;
}

void TStringGrid::SetCell(int col, int row, const std::string& text) {
  // Far beyond any grid the window shows: a wrong index, not a cell to allocate.
  if (row < 0 || col < 0 || row > 4000000 || col > 100000)
    throw Exception("Grid index out of range (" + std::to_string(col) + ", " + std::to_string(row) + ")");
  // Storage grows only for non-empty text: writing "" to (3, 10) on an empty grid returns here
  // with nothing allocated.
  if (static_cast<size_t>(row) >= rows_.size()) {
    if (text.empty()) return;  // an empty cell needs no storage
    rows_.resize(static_cast<size_t>(row) + 1);
  }
  auto& r = rows_[static_cast<size_t>(row)];
  if (static_cast<size_t>(col) >= r.size()) {
    if (text.empty()) return;
    r.resize(static_cast<size_t>(col) + 1);
  }
  // Writing the text a cell already has changes no revision and sends no Notify.
  if (r[static_cast<size_t>(col)] == text) return;
  r[static_cast<size_t>(col)] = text;
  cellRevision_ = NextRevision();
  Notify(PropId::Cells);
}

void TStringGrid::ClearRow(int row) {
  // A row never stored is already empty, so nothing changes and nothing is notified.
  if (row < 0 || static_cast<size_t>(row) >= rows_.size()) return;
  rows_[static_cast<size_t>(row)].clear();
  cellRevision_ = NextRevision();
  Notify(PropId::Cells);
}

void TStringGrid::ClearCells() {
  // Drops all storage; ColCount, RowCount, Col and Row keep their values.
  rows_.clear();
  cellRevision_ = NextRevision();
  Notify(PropId::Cells);
}

void TStringGrid::EmptyCells() {
  // Strings are emptied but each row keeps its length.
  for (auto& row : rows_)
    for (auto& cell : row) cell.clear();
  cellRevision_ = NextRevision();
  Notify(PropId::Cells);
}

void TStringGrid::PropertyChanged(PropId id, const void* old) {
  if (id == PropId::ColCount || id == PropId::RowCount) {
    // At least one column and row, as the library keeps; the cells stay where they are.
    if (ColCount < 1) ColCount.Raw() = 1;
    if (RowCount < 1) RowCount.Raw() = 1;
    // The counts are clamped first, so these limits are at least 0: RowCount set to 0 becomes 1,
    // then FixedRows 1 becomes 0 and Row 1 becomes 0.
    if (FixedCols >= ColCount) FixedCols.Raw() = ColCount - 1;
    if (FixedRows >= RowCount) FixedRows.Raw() = RowCount - 1;
    if (Col >= ColCount) Col.Raw() = ColCount - 1;
    if (Row >= RowCount) Row.Raw() = RowCount - 1;
  }
  TWinControl::PropertyChanged(id, old);
}

int TStringGrid::ColWidth(int col) const {
  auto it = colWidths_.find(col);
  // A column without a stored width follows DefaultColWidth as it is at call time.
  return it == colWidths_.end() ? DefaultColWidth.Get() : it->second;
}

void TStringGrid::SetColWidth(int col, int width) {
  // Any index is stored, also beyond ColCount; entries are never removed.
  colWidths_[col] = width;
  Notify(PropId::Other);
}

int TStringGrid::RowHeight(int row) const {
  auto it = rowHeights_.find(row);
  return it == rowHeights_.end() ? DefaultRowHeight.Get() : it->second;
}

void TStringGrid::SetRowHeight(int row, int height) {
  rowHeights_[row] = height;
  Notify(PropId::Other);
}

TRect TStringGrid::CellRect(int col, int row) const {
  // One-pixel grid lines between cells.
  int x = 0, y = 0;
  // With the default width 64, column 2 starts at x = (64 + 1) * 2 = 130 and ends at 194; the cost
  // grows with col.
  for (int c = 0; c < col; ++c) x += ColWidth(c) + 1;
  for (int r = 0; r < row; ++r) y += RowHeight(r) + 1;
  return Rect(x, y, x + ColWidth(col), y + RowHeight(row));
}

void TStringGrid::SelectCell(int col, int row) {
  // Fixed cells, cells outside the counts and a disabled grid are ignored without calling
  // OnSelectCell.
  if (!Enabled || col < FixedCols || row < FixedRows || col >= ColCount || row >= RowCount) return;
  bool can = true;
  if (OnSelectCell) OnSelectCell(this, col, row, can);
  // The handler refused by setting can to false; Col, Row and Click are left alone.
  if (!can) return;
  Col = col;
  Row = row;
  Click();
}

void TStringGrid::DrawCell(int col, int row) {
  if (!OnDrawCell) return;
  TGridDrawState state = 0;
  if (col < FixedCols || row < FixedRows) state |= gdFixed;
  else if (col == Col && row == Row) state |= gdSelected | (Focused() ? gdFocused : 0u);
  // The library's default drawing comes first; the handler draws over it.
  const TRect rect = CellRect(col, row);
  TCanvas* canvas = Canvas();
  // A fixed cell is filled with FixedColor even when it is the current one, since gdFixed excludes
  // gdSelected above.
  canvas->Brush.Color = (state & gdFixed) ? FixedColor.Get() : (state & gdSelected) ? clHighlight : Color.Get();
  canvas->FillRect(rect);
  OnDrawCell(this, col, row, rect, state);
}

TCanvas* TStringGrid::Canvas() {
  if (!canvasBitmap_) canvasBitmap_ = std::make_unique<TBitmap>();
  // The bitmap is made on first use and resized whenever the grid's size differs from it.
  if (canvasBitmap_->Width() != Width || canvasBitmap_->Height() != Height) canvasBitmap_->SetSize(Width, Height);
  return canvasBitmap_->Canvas.get();
}

}  // namespace vcl
