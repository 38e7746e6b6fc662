// The model table and upload file reader on any bytes: the model read from a file and from text
// alike, every model row written as a snapshot line reads back as the same fields, and every line
// taken as an upload line keeps the promises the upload relies on.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzSupport.h"
#include "datafiles/ConfigFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::string path = fuzz::WriteInput("profile/ConfigModel.csv", data, size);

  std::vector<ConfigArch> rows;
  if (!ReadConfigModel(path, rows)) fuzz::Fail("the model file could not be read");
  const std::vector<ConfigArch> fromText = ParseConfigModel(text);
  if (rows.size() != fromText.size()) fuzz::Fail("the model read from the file and from its text differ");

  for (const ConfigArch& row : rows) {
    const std::string line =
        QuoteConfigField(row.Name) + "," + QuoteConfigField(row.Address) + "," + QuoteConfigField(row.Text) + "\r";
    const std::vector<std::string> back = SplitConfigLine(line);
    if (back != std::vector<std::string>{row.Name, row.Address, row.Text})
      fuzz::Fail("a snapshot line does not read back as its model row: " + line);
  }

  for (const std::string& line : SplitConfigFileLines(text)) {
    const std::vector<std::string> fields = SplitConfigLine(line);
    const UploadLine u = CheckUploadLine(fields);
    switch (u.What) {
      case UploadLine::Kind::Setting:
        if (u.Register < 1 || u.Register > 65536) fuzz::Fail("a setting outside registers 1 to 65536");
        if (u.Masked && (u.Word & 0x7FFF) == 0) fuzz::Fail("a masked-bit word that names no bit");
        if (!u.Reason.empty()) fuzz::Fail("a setting with a reason");
        break;
      case UploadLine::Kind::Refused:
        if (u.Reason.empty()) fuzz::Fail("a refused line without a reason");
        if (fields.size() < 2) fuzz::Fail("a line without a register field refused");
        break;
      case UploadLine::Kind::Skipped:
        break;
    }
    (void)ConfigNumberText(fields.size() > 2 ? fields[2] : std::string_view());
  }
  return 0;
}
