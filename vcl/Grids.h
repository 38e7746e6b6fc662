#pragma once
// A string grid whose cells exist also beyond the visible columns and rows.
#include <map>
#include <string>
#include <utility>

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
  void PropertyChanged(PropId id, const void* old) override;

 private:
  std::map<std::pair<int, int>, std::string> cells_;  // (row, col) -> text; empty cells are absent
};

}  // namespace vcl
