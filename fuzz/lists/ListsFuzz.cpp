// The country and logic-ID lists on any bytes: split as list files, loaded as both lists, every
// logic-ID line supported, the two country combo boxes rebuilt and each item looked up again.
#include <cstdint>
#include <memory>
#include <string>

#include "FuzzSupport.h"
#include "profiles/CountryLists.h"
#include "vcl/ComCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

namespace {

struct ListForm {
  ListForm() : form(nullptr) {
    for (const char* name : {"Combo_Country", "Combo_AutoID_SetCountry"}) {
      auto* combo = new vcl::TComboBox(&form);
      combo->Name = name;
      combo->Parent = &form;
    }
    log = new vcl::TRichEdit(&form);
    log->Name = "List_Event";
    log->Parent = &form;
  }
  vcl::TForm form;
  vcl::TRichEdit* log = nullptr;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ListForm lists;  // one for every input: nothing an input did is left for the next
  auto state = std::make_unique<MainState>();
  const std::string country = fuzz::WriteInput("mode/" + std::string(CountryListFileName), data, size);
  fuzz::WriteInput(std::string(LogicCountryFolder) + "/" + LogicIdFileName, data, size);

  const ListFile file = ReadListFile(country);
  for (const auto& entry : file.Entries) (void)IsListName(entry);
  LoadCountryList(fuzz::Folder() + "/mode", *state, lists.log);

  uint16_t mask[LogicCountryMaskWords];
  for (auto& word : mask) word = 0xFFFF;
  DecodeLogicCountryMask(mask, *state);
  bool opened = false;
  LoadLogicIdList(fuzz::Folder() + "/" + LogicCountryFolder, *state, lists.log, &opened);
  RebuildLogicCountryCombos(lists.form, *state, !opened);
  const auto* combo = vcl::Find<vcl::TComboBox>(lists.form, "Combo_Country");
  for (int i = -1; i <= combo->Items->Count(); ++i) {
    const int32_t code = LogicCountryCodeOfItem(*state, i);
    (void)LogicIdName(*state, code);
  }
  vcl::Application->ProcessMessages();  // the log view's posted scrolls
  return 0;
}
