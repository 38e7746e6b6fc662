// The form reader on any text: a form file either loads or is refused with the library's exception,
// and a refused file leaves no component of its own behind.
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "vcl/FormReader.h"
#include "vcl/Forms.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  vcl::TForm form(nullptr);
  try {
    vcl::LoadFormText(&form, text, fuzz::Folder() + "/Fuzz.dfm");
  } catch (const vcl::Exception&) {
    if (form.ComponentCount() != 0) fuzz::Fail("a refused form file left components behind");
  }
  vcl::Application->ProcessMessages();
  return 0;
}
