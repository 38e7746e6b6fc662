// The language table on any bytes: the UTF-16 decoder, and the captions of a small form translated
// into each column of the table (and one past them).
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "profiles/LanguageTable.h"
#include "vcl/ComCtrls.h"
#include "vcl/Forms.h"
#include "vcl/Grids.h"
#include "vcl/StdCtrls.h"

namespace {

const char* const kCaptions[] = {"Version", "Status", "", "Grid Voltage", "°C", "Power (kW)"};

struct LanguageForm {
  LanguageForm() : form(nullptr) {
    auto* grid = new vcl::TStringGrid(&form);
    grid->Name = "Grid_MultiLang";
    grid->Parent = &form;
    auto* log = new vcl::TRichEdit(&form);
    log->Name = "List_Event";
    log->Parent = &form;
    for (size_t i = 0; i < std::size(kCaptions); ++i) {
      auto* label = new vcl::TLabel(&form);
      label->Parent = &form;
      label->Tag = 1;
      labels.push_back(label);
    }
    radio = new vcl::TRadioButton(&form);
    radio->Parent = &form;
    radio->Tag = 1;
    log_ = log;
  }
  void Reset() {
    size_t i = 0;
    for (auto* label : labels) label->Caption = std::string(kCaptions[i++]);
    radio->Caption = std::string("Status");
    log_->Lines->Clear();
  }
  vcl::TForm form;
  std::vector<vcl::TLabel*> labels;
  vcl::TRadioButton* radio = nullptr;
  vcl::TRichEdit* log_ = nullptr;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  LanguageForm lang;  // one for every input: nothing an input did is left for the next
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  (void)ReadUtf16Lines(bytes);
  fuzz::WriteInput("profile/LangTable.ZRV", data, size);
  for (int language = 1; language <= 3; ++language) {
    lang.Reset();
    LanguageChange(lang.form, language, fuzz::Folder() + "/");
  }
  vcl::Application->ProcessMessages();  // the log view's posted scrolls
  return 0;
}
