#pragma once
// A string grid whose cells exist also beyond the visible columns and rows.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "vcl/Controls.h"

namespace vcl {

class TStringGrid : public TWinControl {
 public:
  VCL_CLASS(TStringGrid)
  explicit TStringGrid(TComponent* AOwner);
  Prop<int> ColCount{this, PropId::ColCount, 5};
  Prop<int> RowCount{this, PropId::RowCount, 5};
  Prop<int> FixedCols{this, PropId::Other, 1};
  Prop<int> FixedRows{this, PropId::Other, 1};
  Prop<int> DefaultColWidth{this, PropId::Other, 64};
  Prop<int> DefaultRowHeight{this, PropId::Other, 24};

  const std::string& Cell(int col, int row) const;
  void SetCell(int col, int row, const std::string& text);
  // Grid->Cells[col][row] reads and writes like the library's property.
  class CellRef {
   public:
    CellRef(TStringGrid* g, int c, int r) : g_(g), c_(c), r_(r) {}
    operator const std::string&() const { return g_->Cell(c_, r_); }
    const std::string& str() const { return g_->Cell(c_, r_); }
    CellRef& operator=(const std::string& s) { g_->SetCell(c_, r_, s); return *this; }
    CellRef& operator=(const CellRef& o) { return *this = o.str(); }
    bool operator==(const std::string& s) const { return str() == s; }
   private:
    TStringGrid* g_;
    int c_, r_;
  };
  class Column {
   public:
    Column(TStringGrid* g, int c) : g_(g), c_(c) {}
    CellRef operator[](int r) const { return CellRef(g_, c_, r); }
   private:
    TStringGrid* g_;
    int c_;
  };
  class CellAccess {
   public:
    explicit CellAccess(TStringGrid* g) : g_(g) {}
    Column operator[](int c) const { return Column(g_, c); }
   private:
    TStringGrid* g_;
  };
  CellAccess Cells{this};
  // Every cell of one row emptied.
  void ClearRow(int row);
  // Every cell emptied, also those beyond the counts; the counts stay.
  void ClearCells();
  // The same, keeping the cells' storage for the next fill (an image staged again reuses it).
  void EmptyCells();
  // Changes with every change of a cell's text (never to a value any grid had before), so a reader
  // can tell whether what it learnt of the cells still holds.
  uint64_t CellRevision() const { return cellRevision_; }
  void PropertyChanged(PropId id, const void* old) override;

  // The selected cell.
  Prop<int> Col{this, PropId::Selected, 1};
  Prop<int> Row{this, PropId::Selected, 1};
  Prop<TColor> FixedColor{this, PropId::Color, clBtnFace};
  Prop<unsigned> Options{this, PropId::Other, 0};
  int ColWidth(int col) const;
  void SetColWidth(int col, int width);
  int RowHeight(int row) const;
  void SetRowHeight(int row, int height);
  // Where a cell lies in the grid's client area (no scrolling headless).
  TRect CellRect(int col, int row) const;

  TDrawCellEvent OnDrawCell;
  TSelectCellEvent OnSelectCell;
  // The user clicked a cell: OnSelectCell may refuse; then Col and Row change and OnClick runs.
  void SelectCell(int col, int row);
  // Draws one cell through OnDrawCell (the peer calls this while painting; tests may too).
  void DrawCell(int col, int row);
  // What OnDrawCell draws on: a bitmap of the grid's size. Before OnDrawCell the cell is filled
  // there in its default look (fixed, selected or plain colour), which leaves that brush current.
  TCanvas* Canvas();
  // Cell texts show centred on one line instead of left-aligned (an owner-drawn grid's look).
  bool CentredText = false;
  // The text colour of fixed cells; clDefault: the grid's font colour.
  TColor FixedFontColor = clDefault;

 private:
  // rows_[row][col]; rows and columns are grown on write, so cells beyond the counts keep their text.
  std::vector<std::vector<std::string>> rows_;
  std::map<int, int> colWidths_, rowHeights_;
  uint64_t cellRevision_ = 0;
  std::unique_ptr<TBitmap> canvasBitmap_;
};

}  // namespace vcl
