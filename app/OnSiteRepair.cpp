/*
 * Builds one CSV record of the connected unit and appends it to OnSiteRepair.csv in the program's
 * ConfigLog folder, writing a header row first when the file is new or empty. Most fields come
 * from form label captions; one field comes from three Modbus registers. ExecuteOnSiteRepair gets
 * the path, calls the writer, clears the running command and shows the outcome, using noAnswer to
 * tell a silent inverter from a file error.
 */
#include "app/OnSiteRepair.h"

#include <filesystem>
#include <fstream>

#include "app/ConfigSnapshot.h"
#include "common/FileHelpers.h"
#include "common/MainState.h"
#include "entry/Executor.h"
#include "link/Modbus.h"
#include "link/WindowContext.h"
#include "platform/CodePage.h"
#include "vcl/Dialogs.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

namespace {

// The record below fills these 23 columns in this order, with " ," for each column it leaves
// blank.
constexpr const char* kHeadings[23] = {
    "Zantor P/N", "1P/3P", "S/N", "Fault description 1", "Fault description 2", "Fault description 3",
    "Fault description 4", "Fault description 5", "Out of Wanrranty(Y/N)", "Install date", "Treatment",
    "Site repaired detail", "Treated date(YYYY/MM/DD)", "Warehourse location", "Replaced Date(YYYY/MM/DD)",
    "Replaced SN", "New unit(Y/N)", "DSP Ver.", "Red Ver.", "Comm Ver.", "Country setting", "Total Energy",
    "Total Runtime"};

std::string LabelText(vcl::TForm& form, const char* name) {
  auto* l = dynamic_cast<vcl::TLabel*>(form.FindComponent(name));
  // A missing or non-label component gives an empty field, so the column count is kept.
  return l ? platform::Utf8ToLegacy(l->Caption.Get()) : std::string();
}

}  // namespace

std::string MakeOnSiteRepairPath() {
  const std::string folder = ProgramFilesFolder() + "ConfigLog";
  EnsureDirectory(folder);
  return folder + "/OnSiteRepair.csv";
}

int WriteOnSiteRepairLog(vcl::TForm& form, int32_t phaseCount, const std::string& path, Modbus& link,
                         bool* noAnswer) {
  if (noAnswer) *noAnswer = false;
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) return 1;
  // Errors land in ec instead of throwing, so an unreadable size also counts as needing a header.
  const bool needsHeader = !std::filesystem::exists(path, ec) || std::filesystem::file_size(path, ec) == 0;
  // Binary mode keeps the "\r\n" endings as written.
  std::ofstream out(path, std::ios::binary | std::ios::app);
  if (!out) return 1;

  std::string record = " ," + std::to_string(phaseCount) + "P," + LabelText(form, "Label_ZantorSN") + ",";
  for (const char* e : {"Label_Event0", "Label_Event1", "Label_Event2", "Label_Event3", "Label_Event4"})
    record += LabelText(form, e) + ",";
  record += " ,";
  if (SendRequest(link, 1168, 3, 4) != 0) {  // nothing of the record is written
    if (noAnswer) *noAnswer = true;
    return 1;
  }
  // A reply that fails these checks leaves the date column empty instead of failing. Words 7, 5
  // and 17 give "7/5/17".
  if (link.ReplyOk == 1 && link.ReplyFrame[1] == 4 && link.ReplyLength >= 11 && link.ReplyFrame[2] >= 6)
    for (int i = 0; i < 3; ++i)
      record += (i ? "/" : "") + std::to_string(link.ReplyFrame[3 + 2 * i] << 8 | link.ReplyFrame[4 + 2 * i]);
  record += ",";
  // Columns 11 to 17 stay blank.
  for (int i = 11; i <= 17; ++i) record += " ,";
  for (const char* l : {"Label_DSP_Rev", "Label_Redundant_Rev", "Label_Display_Rev"}) record += LabelText(form, l) + ",";
  record += " ," + LabelText(form, "Label_TotalWh") + "," + LabelText(form, "Label_TotalRuntime") + "\r\n";

  std::string text;
  if (needsHeader) {
    for (const char* h : kHeadings) text += std::string(h) + ",";
    text += "\r\n";
  }
  text += record;
  out << text;
  out.flush();
  return out ? 0 : 1;
}

int ExecuteOnSiteRepair(WindowContext& ctx) {
  const std::string path = MakeOnSiteRepairPath();
  bool noAnswer = false;
  const int r = WriteOnSiteRepairLog(ctx.Form, ctx.State.PhaseCount, path, ctx.Link, &noAnswer);
  // The command is cleared whatever the outcome.
  RunningCommand(ctx.Link).Command = 0;
  if (r == 0) vcl::ShowMessage("Done");
  else if (noAnswer)
    vcl::ShowMessage("The inverter did not answer the read of its installation date; no repair record was written to " +
                     platform::LegacyToUtf8(path));
  else vcl::ShowMessage("Cannot write the repair record to " + platform::LegacyToUtf8(path));
  // The result reaches only the user, never the caller.
  return 0;
}
