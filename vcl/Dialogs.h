#pragma once
// File dialogs as components of a form; they ask through the application's dialog interface.
#include <string>

#include "vcl/Forms.h"

namespace vcl {

class TOpenDialog : public TComponent {
 public:
  VCL_CLASS(TOpenDialog)
  explicit TOpenDialog(TComponent* AOwner) : TComponent(AOwner) {}
  std::string Title;
  // "Text|pattern" pairs joined by '|', as the library writes them.
  std::string Filter;
  std::string FileName;
  std::string InitialDir;
  std::string DefaultExt;
  // Shows the dialog; true with FileName set when the user chose a file.
  virtual bool Execute();
};

class TSaveDialog : public TOpenDialog {
 public:
  VCL_CLASS(TSaveDialog)
  explicit TSaveDialog(TComponent* AOwner) : TOpenDialog(AOwner) {}
  bool Execute() override;
};

}  // namespace vcl
