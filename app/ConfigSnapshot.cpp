#include "app/ConfigSnapshot.h"

#include <cerrno>
#include <filesystem>

#include "app/FormWait.h"
#include "common/Convert.h"
#include "datafiles/NewFile.h"
#include "entry/Executor.h"
#include "link/Modbus.h"
#include "link/WindowContext.h"
#include "platform/CodePage.h"
#include "platform/Paths.h"
#include "vcl/Clock.h"
#include "vcl/Dialogs.h"
#include "vcl/Forms.h"
#include "vcl/Graphics.h"
#include "vcl/StdCtrls.h"

std::string ConfigFilesFolder;

namespace {

constexpr const char* kModelFile = "profile/ConfigModel.csv";
constexpr int kReadBackDelayMs = 100;

std::string ProgramFolder() { return ProgramFilesFolder(); }

// File text is 8-bit in the installation's code page; messages are UTF-8.
std::string Shown(const std::string& legacy) { return platform::LegacyToUtf8(legacy); }
std::string Quoted(const std::string& legacy) { return "\u201C" + Shown(legacy) + "\u201D"; }

// A holding-register read whose reply can be used: valid, function 3, at least one word.
bool ReadHolding(Modbus& link, int32_t reg, bool& valid, uint16_t& word) {
  if (SendRequest(link, reg, 1, 3) != 0) return false;
  valid = link.ReplyOk == 1 && link.ReplyLength >= 7 && link.ReplyFrame[1] == 3 && link.ReplyFrame[2] >= 2;
  word = static_cast<uint16_t>(link.ReplyFrame[3] << 8 | link.ReplyFrame[4]);
  return true;
}

// A file that another program holds open against writing (a share's sharing rule) or runs.
SnapshotFailure FileFailure(int error) {
  return error == EBUSY || error == ETXTBSY ? SnapshotFailure::FileInUse : SnapshotFailure::File;
}

bool Matches(const UploadLine& s, uint16_t word) {
  return s.Masked ? TestBitSpec(s.Word, word) == 1 : word == s.Word;
}

}  // namespace

std::string ProgramFilesFolder() {
  std::string folder = ConfigFilesFolder.empty() ? platform::ExecutableFolder() : ConfigFilesFolder;
  if (!folder.empty() && folder.back() != '/') folder += '/';
  return folder;
}

int MakeConfigLogPath(std::string& path, int32_t inverterId) {
  const std::string folder = ProgramFolder() + "ConfigLog";
  EnsureDirectory(folder);
  path = folder + "/Config_ID" + std::to_string(inverterId) + ".csv";
  return 0;
}

int SaveConfigSnapshot(const std::string& path, Modbus& link, SnapshotFailure* why) {
  SnapshotFailure failure = SnapshotFailure::None;
  const int result = [&] {
    std::vector<ConfigArch> rows;
    if (!ReadConfigModel(platform::FindPathIgnoringCase(ProgramFolder() + kModelFile), rows)) {
      vcl::ShowMessage("Error-No Config Model");
      failure = SnapshotFailure::NoModel;
      return 1;
    }
    // The run writes a file of its own and takes the snapshot's place only when it succeeded, so a
    // retake on a bad link never destroys a good snapshot.
    NewFile out(path);
    if (!out.Open()) {
      vcl::ShowMessage(out.OpenFailedMessage());
      failure = FileFailure(out.Error());
      return 1;
    }
    if (out.InPlace()) vcl::ShowMessage(out.InPlaceMessage());
    const auto writeFailed = [&] {
      out.Discard();
      vcl::ShowMessage(out.WriteFailedMessage(path));
      failure = FileFailure(out.Error());
      return 1;
    };
    int reads = 0, answered = 0, silent = 0;
    bool lost = false;
    for (const ConfigArch& row : rows) {
      std::string line = QuoteConfigField(row.Name) + ',' + QuoteConfigField(row.Address) + ',';
      const int32_t reg = TextToInt(ConfigNumberText(row.Address));
      if (reg < 1 || reg > 65535) {
        line += QuoteConfigField(row.Text) + "\r\n";
      } else {
        if (!out.Write(line)) return writeFailed();
        bool valid = false;
        uint16_t word = 0;
        if (!ReadHolding(link, reg, valid, word)) {
          lost = true;  // the lines written so far stay in the run's own file
          break;
        }
        ++reads;
        line.clear();
        if (valid) {
          ++answered;
          line = std::to_string(word) + "\r\n";
        } else {
          silent += link.ReplyLength == 0;
          if (!out.Write("Error\r\n") || !out.Flush()) return writeFailed();
          vcl::ShowMessage("Error-Read Address(" + Shown(row.Address) + ")");
          continue;
        }
      }
      // Each row reaches the file before the next request, so a run cut short keeps it.
      if (!out.Write(line) || !out.Flush()) return writeFailed();
    }
    // A snapshot in which no register read got a valid reply holds nothing of the inverter.
    if (!lost && (reads == 0 || answered > 0)) {
      if (out.Commit()) return 0;
      if (!out.ReplaceFailed()) return writeFailed();
      vcl::ShowMessage("Cannot replace \u201C" + path + "\u201D (" + out.Reason() +
                       "); the snapshot taken now is in \u201C" + out.WorkPath() + "\u201D.");
      failure = FileFailure(out.Error());
      return 1;
    }
    out.Close();
    const std::string reason = lost                ? "the link to the inverter failed"
                               : silent == reads ? "the inverter did not answer"
                                                 : "no register read got a valid reply";
    vcl::ShowMessage(FailedRunMessage("The snapshot of inverter ID" + std::to_string(link.CurrentSlaveId),
                                      out.WorkPath(), out.InPlace() ? out.WorkPath() : path,
                                      FileExists(path), reason));
    failure = SnapshotFailure::Inverter;
    return 1;
  }();
  if (why) *why = failure;
  return result;
}

int UploadSettingsFile(Modbus& link, const FoundIdList& ids, const std::string& path) {
  std::string text;
  if (!ReadConfigFileText(path, text)) {
    vcl::ShowMessage("Settings file \u201C" + path + "\u201D could not be read; nothing was written.");
    return 1;
  }
  const std::vector<std::string> lines = SplitConfigFileLines(text);

  // The whole file is judged before the first write, so a bad line cannot leave it half applied.
  struct Numbered {
    size_t Line;
    UploadLine Setting;
  };
  std::vector<Numbered> settings;
  std::string refused;
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::vector<std::string> fields = SplitConfigLine(lines[i]);
    UploadLine s = CheckUploadLine(fields);
    if (s.What == UploadLine::Kind::Setting) settings.push_back({i + 1, std::move(s)});
    else if (s.What == UploadLine::Kind::Refused)
      refused += "\nLine " + std::to_string(i + 1) + " " + Quoted(s.Name) + ", value " +
                 Quoted(fields.size() > 2 ? fields[2] : "") + ": " + s.Reason;
  }
  if (!refused.empty()) {
    vcl::ShowMessage("Nothing was written from \u201C" + path + "\u201D:" + refused);
    return 1;
  }
  // "Done" says every setting reached every listed inverter, so an upload that could not write
  // anything says why instead.
  if (settings.empty()) {
    vcl::ShowMessage("Nothing was written from \u201C" + path +
                     "\u201D: no line holds a setting (a name, a register from 1 to 65536 and a value).");
    return 1;
  }
  if (ids.Count <= 0) {
    vcl::ShowMessage("Nothing was written from \u201C" + path + "\u201D: no inverter is listed.");
    return 1;
  }

  const int32_t count = std::min<int32_t>(std::max<int32_t>(ids.Count, 0), 255);
  struct Written {
    size_t Line;
    std::string Name;
    std::vector<int32_t> To;
  };
  std::vector<Written> written;
  auto report = [&](const Numbered& at, int32_t id, const std::string& why) {
    std::string text = "Upload from \u201C" + path + "\u201D stopped at line " + std::to_string(at.Line) + " " +
                       Quoted(at.Setting.Name) + ", inverter ID" + std::to_string(id) + ": " + why + ".";
    if (written.empty()) {
      text += "\nNothing was written.";
    } else {
      text += "\nWritten before the stop:";
      for (const Written& w : written) {
        text += "\n" + Quoted(w.Name) + " to ID";
        for (size_t k = 0; k < w.To.size(); ++k) text += (k ? ", ID" : "") + std::to_string(w.To[k]);
      }
    }
    vcl::ShowMessage(text);
    return 1;
  };
  const std::string noAnswer = "the inverter did not answer";
  for (const Numbered& n : settings) {
    const UploadLine& s = n.Setting;
    for (int32_t i = 0; i < count; ++i) {
      const int32_t id = ids.Ids[i] & 0xFF;
      link.CurrentSlaveId = static_cast<uint8_t>(id);
      SetBaudShift(link, ids.BaudShifts[i]);
      bool valid = false;
      uint16_t word = 0;
      if (!ReadHolding(link, s.Register, valid, word)) return report(n, id, noAnswer);
      if (!valid) return report(n, id, "the register could not be read to compare");
      if (Matches(s, word)) continue;
      // From here the new value may have reached the inverter, so a stop says so.
      const std::string afterWrite = noAnswer + " after the new value was sent";
      if (SendRequest(link, s.Register, s.Word, 6) != 0) return report(n, id, afterWrite);
      vcl::GetClock().SleepMs(kReadBackDelayMs);
      if (!ReadHolding(link, s.Register, valid, word)) return report(n, id, afterWrite);
      if (!valid) return report(n, id, "the register could not be read back");
      if (!Matches(s, word)) {
        vcl::ShowMessage("Value of \u201C" + Shown(s.Name) + "\u201D is illegal , Please check upload excel file at \u201C" +
                         path + "\u201D, follow the setting range to correct the value.");
        return report(n, id, "the inverter kept its own value");
      }
      if (written.empty() || written.back().Line != n.Line) written.push_back({n.Line, s.Name, {}});
      written.back().To.push_back(id);
    }
  }
  vcl::ShowMessage("Done");
  return 0;
}

int ExecuteSaveGridSet(WindowContext& ctx) {
  auto* label = dynamic_cast<vcl::TLabel*>(ctx.Form.FindComponent("Label_GridSetLog"));
  if (label) label->Font->Color = vcl::clRed;
  if (Form_wait) Form_wait->Show();
  ForEachListedInverter(ctx, [&ctx] {
    const int32_t id = ctx.Link.CurrentSlaveId;
    std::string path;
    MakeConfigLogPath(path, id);
    SnapshotFailure why = SnapshotFailure::None;
    if (SaveConfigSnapshot(path, ctx.Link, &why) != 0) {
      vcl::ShowMessage("Error - ID" + std::to_string(id));
      // Only a file that another program holds is mended by closing it; every other cause has
      // been named already.
      if (why == SnapshotFailure::FileInUse) vcl::ShowMessage("Please Close Config File");
    }
    return 0;  // one inverter's failure does not stop the others
  });
  if (Form_wait) Form_wait->Close();
  vcl::ShowMessage("Done");
  if (label) label->Font->Color = vcl::clGreen;
  RunningCommand(ctx.Link).Command = 0;
  return 0;
}

int ExecuteOpenGridSet(WindowContext& ctx) {
  Modbus& link = ctx.Link;
  const uint8_t kept = link.CurrentSlaveId;
  if (Form_wait) Form_wait->Show();
  auto* dialog = dynamic_cast<vcl::TOpenDialog*>(ctx.Form.FindComponent("OpenDialog_OpenSetting"));
  if (dialog && dialog->Execute()) UploadSettingsFile(link, ctx.FoundIds, dialog->FileName);
  if (Form_wait) Form_wait->Close();
  link.CurrentSlaveId = kept;
  SetBaudShift(link, link.IdBaudShift[kept]);
  return 0;  // the code stays set; the executor's end clears it
}
