// Entry bindings of the Ctrl level 1 page's Q(P) and extended cos phi(P) curves. A point's power and
// its second value (Q, or cos phi) lie in two consecutive registers, so point i of a curve whose
// first point is at B has its power at B + 2i and its second value at B + 2i + 1. Every point is a
// percentage in tenths, shown signed; the second value takes its sign from the Ind/Cap list beside
// it.
#include <string>

#include "entry/BindingPages.h"

namespace {

EntryRow Tenths(const std::string& name, int32_t reg) { return EnterRow(name, ValueRule::Real, reg, 10); }

struct Curve {
  const char* Edit;      // the edits' prefix: Edit_<Edit>P<k><Suffix> and the second value's
  const char* Second;    // "Q" or "CosP"
  const char* Selector;  // the Ind/Cap list: <Selector><k><Suffix>
  const char* Suffix;
  int32_t First;         // register of the first point's power
  int FirstPoint;        // the number the first point carries in its names
  int Points;
};

void AddCurvePoints(std::vector<EntryRow>& rows, const Curve& c) {
  for (int i = 0; i < c.Points; ++i) {
    const std::string k = std::to_string(c.FirstPoint + i);
    const int32_t power = c.First + 2 * i;
    rows.push_back(Tenths(std::string("Edit_") + c.Edit + "P" + k + c.Suffix, power).ShownSigned());
    EntryRow second = Tenths(std::string("Edit_") + c.Edit + c.Second + k + c.Suffix, power + 1);
    second.SignSelector = c.Selector + k + c.Suffix;
    rows.push_back(second);
  }
}

}  // namespace

void AddCtrl1QofPRows(std::vector<EntryRow>& rows) {
  // Group_QofP, then Group_QofP_247: the reference mode, the set points in use and ten points.
  for (const char* suffix : {"", "_247"}) {
    const bool allDay = *suffix != '\0';
    const int32_t mode = allDay ? 48865 : 48826;
    rows.push_back(ComboRow(std::string("Combo_QofP_Mode") + suffix, ValueRule::Index, mode));
    rows.push_back(EnterRow(std::string("Edit_QofP_SetPoint") + suffix, ValueRule::Int, mode + 1).ShownSigned());
    AddCurvePoints(rows, {"QofP_", "Q", "List_QofP_RangeQ", suffix, mode + 2, 0, 10});
  }
  // Group_ExtendCosphiP: set points, eight points from P1, and the lock voltages shared with the
  // cos phi(P) group (the lock-in label is its own).
  rows.push_back(EnterRow("Edit_ExtendCosphiP_SetPoint", ValueRule::Int, 48848).ShownSigned());
  AddCurvePoints(rows, {"ExtendCosphiP_", "CosP", "Combo_ExtendCosphiP_CosP", "", 48849, 1, 8});
  rows.push_back(Tenths("Edit_CosLockInVolt_ext", 48786).Paints("Label_CosLockInVolt_Ext"));
  rows.push_back(Tenths("Edit_CosLockOutVolt_Ext", 48787));
}
