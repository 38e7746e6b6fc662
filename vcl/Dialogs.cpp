/*
 * Each Execute hands a copy of FileName to the application's dialogs and writes the result back
 * only when the user makes a choice.
 */
#include "vcl/Dialogs.h"

namespace vcl {

bool TOpenDialog::Execute() {
  std::string path = FileName;
  if (!Application->Dialogs().OpenFile(Title, Filter, path)) return false;
  FileName = path;
  return true;
}

bool TSaveDialog::Execute() {
  std::string path = FileName;
  if (!Application->Dialogs().SaveFile(Title, Filter, path)) return false;
  FileName = path;
  return true;
}

}  // namespace vcl
