// The data-log report file: naming, header and rows from one table of column groups.
#include "datafiles/DataLog.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <thread>

#include "common/Convert.h"
#include "common/FileHelpers.h"
#include "platform/CodePage.h"
#include "platform/Paths.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

int DataLogRetryWaitMs = 2000;
int32_t DataLogLostRowCount = 0;

namespace {

using vcl::Find;

std::string Num(int n) { return std::to_string(n); }
// Pads to two digits, so 5 gives 05 and 12 stays 12.
std::string Two(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

void AddGroup(std::vector<DataLogGroup>& t, std::string panel, DataLogHeadingSource src,
              std::vector<DataLogColumn> cols) {
  t.push_back({std::move(panel), src, std::move(cols)});
}

// Builds the groups in the order their columns appear on each line. Header and rows both walk this
// table, so adding, removing or reordering an entry changes the file's column order.
std::vector<DataLogGroup> BuildTable() {
  using R = DataLogRule;
  using H = DataLogHeadingSource;
  std::vector<DataLogGroup> t;
  // Twelve DC input groups of three columns each: Group_GetDC1 holds Vdc1, Idc1 and Pdc1, read
  // from Label_Vdc1, Label_Idc1 and Label_Pdc1.
  for (int n = 1; n <= 12; ++n) {
    const std::string s = Num(n);
    AddGroup(t, "Group_GetDC" + s, H::Text,
             {{"Vdc" + s, "Label_Vdc" + s, R::Cut}, {"Idc" + s, "Label_Idc" + s, R::Cut},
              {"Pdc" + s, "Label_Pdc" + s, R::Cut}});
  }
  const char* phase[3] = {"R", "S", "T"};
  // Headings are numbered but label names use the phase letter: group 2 reads Label_VacS_Grid,
  // Label_IacS, Label_PacS and Label_FacS under Vac2, Iac2, Pac2 and Fac2.
  for (int n = 1; n <= 3; ++n) {
    const std::string s = Num(n), p = phase[n - 1];
    AddGroup(t, "Group_GetAC" + s, H::Text,
             {{"Vac" + s, "Label_Vac" + p + "_Grid", R::Cut}, {"Iac" + s, "Label_Iac" + p, R::Cut},
              {"Pac" + s, "Label_Pac" + p, R::Cut}, {"Fac" + s, "Label_Fac" + p, R::Cut}});
  }
  AddGroup(t, "Group_GetVbus", H::Text, {{"Pbus", "Label_PBus", R::Cut}, {"Nbus", "Label_NBus", R::Cut}});
  AddGroup(t, "Group_GetTotalBus", H::Text, {{"Total_Bus", "Label_TotalBus", R::Cut}});
  {
    std::vector<DataLogColumn> c;
    // The label name drops the dash, so U-W gives UW and the heading "U-W voltage" reads
    // Label_UW_voltage. Only the U-W power column is capitalised, in both heading and label,
    // giving Label_UW_Power but Label_UO_power.
    for (const char* pair : {"U-W", "U-O", "W-O"}) {
      std::string name = pair;
      name.erase(1, 1);
      const std::string lp = std::string(pair) == "U-W" ? "Power" : "power";
      c.push_back({std::string(pair) + " voltage", "Label_" + name + "_voltage", R::Cut});
      c.push_back({std::string(pair) + " current", "Label_" + name + "_current", R::Cut});
      c.push_back({std::string(pair) + " " + lp, "Label_" + name + "_" + lp, R::Cut});
      c.push_back({std::string(pair) + " frequency", "Label_" + name + "_frequency", R::Cut});
    }
    AddGroup(t, "Group_StandAlone3P", H::Text, std::move(c));
  }
  // Headings here are label names, so the header shows their current captions: group 1 takes
  // titles from Label_TemperTitle11 to 14 and values from Label_Temperature11 to 14.
  for (int g = 1; g <= 2; ++g) {
    std::vector<DataLogColumn> c;
    for (int i = 1; i <= 4; ++i)
      c.push_back({"Label_TemperTitle" + Num(g) + Num(i), "Label_Temperature" + Num(g) + Num(i), R::Cut});
    AddGroup(t, "Group_Temper" + Num(g), H::LabelCaption, std::move(c));
  }
  AddGroup(t, "Group_GroundCurr", H::Text,
           {{"RCMU(RMS)", "Label_RCMU_RMS", R::Cut}, {"RCMU(AVG)", "Label_RCMU_AVG", R::Cut}});
  AddGroup(t, "Group_OutputPower", H::Text,
           {{"Today Wh", "Label_TodayWh", R::Cut}, {"Today RunTime", "Label_Runtime", R::Cut},
            {"Total Wh", "Label_TotalWh", R::Cut}, {"Total RunTime", "Label_TotalRuntime", R::Cut}});
  {
    std::vector<DataLogColumn> c;
    // Headings are padded (T00 to T11) but label names are not (Label_TestValN0 to
    // Label_TestValN11); the values are whole texts.
    for (int i = 0; i < 12; ++i) c.push_back({"T" + Two(i), "Label_TestValN" + Num(i), R::Whole});
    AddGroup(t, "Group_TestValue", H::Text, std::move(c));
  }
  {
    std::vector<DataLogColumn> c;
    // Both heading and label use two digits here: TS07 reads Label_TestValFix07.
    for (int i = 0; i < 24; ++i) c.push_back({"TS" + Two(i), "Label_TestValFix" + Two(i), R::Whole});
    AddGroup(t, "Group_TestValueSpecify", H::Text, std::move(c));
  }
  // Run P, then run Q.
  AddGroup(t, "Group_TotalPower", H::Text,
           {{"Total Pin", "Label_TotalInputPower", R::Cut}, {"Total Pout", "Label_TotalOutputPower", R::Cut},
            {"Q:", "Label_Q_Sum", R::Whole}, {"PF:", "Label_PowerFactor", R::Whole}});
  // Two load groups of five columns, each heading prefixed Load1 or Load2 followed by a space.
  for (int n = 1; n <= 2; ++n) {
    const std::string s = Num(n), h = "Load" + s + " ";
    AddGroup(t, "Group_LoadPower" + s, H::Text,
             {{h + "Volt", "Label_Vload" + s, R::Cut}, {h + "Current", "Label_Iload" + s, R::Cut},
              {h + "Power", "Label_Pload" + s, R::Cut}, {h + "Freq", "Label_Fload" + s, R::Cut},
              {h + "PF", "Label_PFload" + s, R::Cut}});
  }
  {
    std::vector<DataLogColumn> c;
    for (const char* k : {"SOC", "SOH", "MaxVolt", "MinVolt", "MaxT", "MinT", "Capacity", "Voltage", "Current",
                          "Power", "MCCL", "MDCL"})
      c.push_back({std::string("BT ") + k, std::string("Label_BT_") + k, R::Cut});
    AddGroup(t, "Group_BT_Info", H::Text, std::move(c));
  }
  AddGroup(t, "Group_InvTime", H::Text, {{"Date", "Label_InvYMD", R::Whole}, {"Time", "Label_InvHMS", R::Whole}});
  AddGroup(t, "Group_Insulation", H::Text,
           {{"string1", "Label_LeakageR1_Avg", R::Whole}, {"string2", "Label_LeakageR2_Avg", R::Whole}});
  for (int g = 0; g < 2; ++g) {
    std::vector<DataLogColumn> c;
    // Group 0 numbers its columns sc1 to sc24 and group 1 numbers them sc25 to sc48, and each
    // heading matches its label's number.
    for (int i = 1 + 24 * g; i <= 24 + 24 * g; ++i) c.push_back({"sc" + Num(i), "Label_StringCurr" + Num(i), R::Cut});
    AddGroup(t, g == 0 ? "Group_StringCurr" : "Group_StringCurr2", H::Text, std::move(c));
  }
  {
    std::vector<DataLogColumn> c;
    // Ordered by phase number first (Vac1, Iac1, Pac1, Fac1, then Vac2 and so on), each column
    // read from Label_Max followed by the same key.
    for (int n = 1; n <= 3; ++n)
      for (const char* k : {"Vac", "Iac", "Pac", "Fac"})
        c.push_back({k + Num(n), std::string("Label_Max") + k + Num(n), R::Cut});
    AddGroup(t, "Group_MaxOutputValue", H::Text, std::move(c));
  }
  {
    // 56 columns in all: 36 for the twelve inputs, 12 for the grid outputs, 6 for the out side and
    // 2 for the buses, every one taken whole.
    std::vector<DataLogColumn> c;
    for (int n = 1; n <= 12; ++n) {
      const std::string s = Num(n);
      c.push_back({"ADC Vdc" + s, "Label_Input" + s + "AdcVolt", R::Whole});
      c.push_back({"ADC Idc" + s, "Label_Input" + s + "AdcCurr", R::Whole});
      c.push_back({"ADC Pdc" + s, "Label_Input" + s + "AdcPower", R::Whole});
    }
    for (int n = 1; n <= 3; ++n) {
      const std::string s = Num(n);
      c.push_back({"ADC Grid Vac" + s, "Label_Output" + s + "AdcVolt", R::Whole});
      c.push_back({"ADC Grid Iac" + s, "Label_Output" + s + "AdcCurr", R::Whole});
      c.push_back({"ADC Grid Pac" + s, "Label_Output" + s + "AdcPower", R::Whole});
      c.push_back({"ADC Grid Vac" + s + "_Red", "Label_Output" + s + "AdcVRed", R::Whole});
    }
    for (int n = 1; n <= 3; ++n) {
      const std::string s = Num(n);
      c.push_back({"ADC Out Vac" + s, "Label_Output" + s + "AdcVout", R::Whole});
      c.push_back({"ADC Out Vac" + s + "_Red", "Label_Output" + s + "AdcVoutRed", R::Whole});
    }
    c.push_back({"P bus", "Label_PbusAdcVolt", R::Whole});
    c.push_back({"N bus", "Label_NbusAdcVolt", R::Whole});
    AddGroup(t, "Group_ADC", H::Text, std::move(c));
  }
  // Four poll groups of ten slots. The key joins the zero-based group number and the one-based
  // slot number, so Group_Poll02 (g = 1) holds Edit_PollAddr11 to Edit_PollAddr110 with values in
  // Label_PollVal11 to Label_PollVal110.
  for (int g = 0; g < 4; ++g) {
    std::vector<DataLogColumn> c;
    for (int i = 1; i <= 10; ++i) {
      const std::string k = Num(g) + Num(i);
      c.push_back({"Edit_PollAddr" + k, "Label_PollVal" + k, R::Whole});
    }
    AddGroup(t, "Group_Poll0" + Num(g + 1), H::EditText, std::move(c));
  }
  return t;
}

// A panel missing from the form counts as hidden, so its columns are left out of both the header
// and the rows.
bool PanelVisible(const vcl::TForm& form, const std::string& panel) {
  const auto* c = Find<vcl::TControl>(form, panel);
  return c && c->Visible;
}

// A missing label gives empty text, yet its column is still written, so later fields keep their
// places.
std::string LabelText(const vcl::TForm& form, const std::string& name) {
  const auto* l = Find<vcl::TLabel>(form, name);
  return l ? std::string(l->Caption) : std::string();
}

std::string EditText(const vcl::TForm& form, const std::string& name) {
  const auto* e = Find<vcl::TEdit>(form, name);
  return e ? std::string(e->Text) : std::string();
}

std::string Cut(const std::string& text) {
  char word[201];
  CopyFirstWord(word, text);
  return word;
}

// Only whole texts pass through the legacy code page conversion; Cut values are written as
// CopyFirstWord leaves them.
std::string Whole(const std::string& text) { return platform::Utf8ToLegacy(text); }

std::FILE* OpenWithRetries(const std::string& path, const char* mode) {
  // With ten attempts and the default 2000 ms wait, a file that never opens takes 20 s to give up,
  // because the sleep also follows the last failed attempt.
  for (int attempt = 0; attempt < kDataLogOpenAttempts; ++attempt) {
    if (std::FILE* f = std::fopen(path.c_str(), mode)) return f;
    if (errno == EEXIST) return nullptr;  // an exclusive creation never waits for a file to go away
    // A plain sleep: the poll cycle and the window stop together, so no click lands mid-line.
    std::this_thread::sleep_for(std::chrono::milliseconds(DataLogRetryWaitMs));
  }
  return nullptr;
}

// Closes the file in every case, so the caller never closes it. Returns 0 only when every byte was
// written and fclose succeeded, and fclose also reports errors in flushing buffered data.
int WriteLine(std::FILE* f, const std::string& line) {
  const bool ok = std::fwrite(line.data(), 1, line.size(), f) == line.size();
  return std::fclose(f) == 0 && ok ? 0 : 1;
}

}  // namespace

const std::vector<DataLogGroup>& DataLogGroups() {
  // Built once, on first use, as a function-local static; every later call shares the same table.
  static const std::vector<DataLogGroup> table = BuildTable();
  return table;
}

std::string DataLogFolder() { return platform::ExecutableFolder() + "DataLog/"; }

std::string DataLogFileName(int year, int month, int day, int number) {
  char buf[64];
  // The date is unpadded and the number is padded to three digits: month 3, day 5 and number 7
  // give …3.5_007.csv.
  std::snprintf(buf, sizeof buf, "%d.%d.%d_%03d.csv", year, month, day, number);
  return buf;
}

int MakeDataLogFileName(const std::string& folder, int year, int month, int day, std::string& path) {
  std::string dir = folder;
  // A slash is added unless one is already there, so "logs" and "logs/" give the same paths.
  if (!dir.empty() && dir.back() != '/') dir += '/';
  EnsureDirectory(dir);  // a folder that cannot be made shows up when the header cannot be written
  // Numbers are tried from 001 upward and the first free name is returned. When exists reports an
  // error, that number is passed over rather than taken.
  for (int n = 1; n <= 998; ++n) {
    const std::string candidate = dir + DataLogFileName(year, month, day, n);
    std::error_code ec;
    if (!std::filesystem::exists(candidate, ec) && !ec) {
      path = candidate;
      return 0;
    }
  }
  return 1;
}

int MakeDataLogFileName(const std::string& folder, std::string& path) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // tm_year counts from 1900 and tm_mon from 0, hence the additions.
  return MakeDataLogFileName(folder, local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, path);
}

int MakeDataLogFileName(std::string& path) { return MakeDataLogFileName(DataLogFolder(), path); }

std::string DataLogHeaderLine(const vcl::TForm& form) {
  // Each visible column adds its heading and a comma, so the line ends with a comma before CR LF.
  std::string line = kDataLogHeaderStart;
  for (const DataLogGroup& g : DataLogGroups()) {
    if (!PanelVisible(form, g.Panel)) continue;
    for (const DataLogColumn& c : g.Columns) {
      switch (g.Headings) {
        case DataLogHeadingSource::Text: line += Whole(c.Heading); break;
        case DataLogHeadingSource::LabelCaption: line += Whole(LabelText(form, c.Heading)); break;
        case DataLogHeadingSource::EditText: line += Whole(EditText(form, c.Heading)); break;
      }
      line += ',';
    }
  }
  return line + "\r\n";
}

std::string DataLogRowLine(const vcl::TForm& form, uint8_t slaveId, int hour, int minute, int second) {
  // The row opens with an empty field under the header's leading comma, then the slave id, the
  // serial-number label and the PC time, unpadded (9:5:3).
  std::string line = "," + Num(slaveId) + "," + Whole(LabelText(form, "Label_ZantorSN")) + "," + Num(hour) + ":" +
                     Num(minute) + ":" + Num(second) + ",";
  for (const DataLogGroup& g : DataLogGroups()) {
    if (!PanelVisible(form, g.Panel)) continue;
    for (const DataLogColumn& c : g.Columns) {
      const std::string text = LabelText(form, c.Value);
      // The column's rule decides the form of the value: the first word alone, or the whole text
      // converted to the legacy code page.
      line += c.Rule == DataLogRule::Cut ? Cut(text) : Whole(text);
      line += ',';
    }
  }
  return line + "\r\n";
}

int WriteDataLogHeader(const vcl::TForm& form, const std::string& path) {
  // Created exclusively: a file that appeared at the name is someone's and is never emptied.
  std::FILE* f = OpenWithRetries(path, "wbx");
  // Any failed open returns 1 with nothing written, including the case where a file already exists
  // at the path.
  if (!f) return 1;
  return WriteLine(f, DataLogHeaderLine(form));
}

int WriteDataLogRow(const vcl::TForm& form, const std::string& path, uint8_t slaveId) {
  std::error_code ec;
  // A missing file drops the row with 0 because opening with "ab" would create a new file without
  // a header. An error from exists is treated as a missing file.
  if (!std::filesystem::exists(path, ec)) return 0;
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // The line is built before the file is opened, so the time is taken before any retry wait.
  const std::string line = DataLogRowLine(form, slaveId, local.tm_hour, local.tm_min, local.tm_sec);
  std::FILE* f = OpenWithRetries(path, "ab");
  if (!f) return 1;
  return WriteLine(f, line);
}
