/*
 * Writes the guide the program carries to disk, preferring the executable's folder and falling
 * back to a cache folder. It then hands the file to the desktop opener and waits on it while the
 * event loop keeps running. A failure at either step ends in a message naming the file or the
 * reason.
 */
#include "app/HelpDocument.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

#include "app/FormMain.h"
#include "platform/Paths.h"
#include "platform/Shell.h"
#include "vcl/Forms.h"

namespace {

bool SameContent(const std::string& path, std::string_view guide) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  in.seekg(0, std::ios::end);
  // A missing file or one of another size counts as different, so the byte comparison runs only
  // when the sizes are equal.
  if (static_cast<size_t>(in.tellg()) != guide.size()) return false;
  in.seekg(0);
  std::string bytes(guide.size(), '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return in && bytes == guide;
}

// Written beside the target under a temporary name, then renamed over it.
bool WriteWhole(const std::string& path, std::string_view guide, std::string& error) {
  // The process ID in the name keeps two running instances from writing the same temporary file.
  const std::string temp = path + ".tmp" + std::to_string(getpid());
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (out) out.write(guide.data(), static_cast<std::streamsize>(guide.size()));
    if (out) out.flush();
    if (!out) {
      std::remove(temp.c_str());
      error = "Cannot write " + path;
      return false;
    }
  }
  std::error_code ec;
  std::filesystem::rename(temp, path, ec);
  if (ec) {
    std::remove(temp.c_str());
    error = "Cannot write " + path + ": " + ec.message();
    return false;
  }
  return true;
}

bool PlaceIn(const std::string& folder, std::string_view guide, std::string& path, std::string& error) {
  // An empty folder fails without setting error, which lets PlaceHelpDocument fall through to the
  // next place or to its own message.
  if (folder.empty()) return false;
  path = folder + HelpDocumentName;
  if (SameContent(path, guide)) return true;
  return WriteWhole(path, guide, error);
}

}  // namespace

std::string OpenFailureReason(const platform::OpenOutcome& r) {
  if (r.Kind == platform::OpenOutcome::NotStarted) return r.Opener + " could not be started";
  switch (r.ExitCode) {
    case 1: return r.Opener + " refused its command line";
    case 2: return "The file does not exist";
    case 3: return "No viewer for PDF documents is installed";
    case 4: return "The viewer failed to open it";
    default: return r.Opener + " ended with code " + std::to_string(r.ExitCode);
  }
}

std::string PlaceHelpDocument(const std::string& exeFolder, const std::string& cacheFolder, std::string_view guide,
                              std::string& error) {
  std::string path;
  error.clear();
  if (PlaceIn(exeFolder, guide, path, error)) return path;
  if (!cacheFolder.empty()) {
    std::error_code ec;
    // A failure to make the folder is not reported here; it shows up as the write's error.
    std::filesystem::create_directories(cacheFolder, ec);
    std::string cacheError;
    if (PlaceIn(cacheFolder, guide, path, cacheError)) {
      error.clear();
      return path;
    }
    // Both failures are joined, as in "Cannot write A; Cannot write B".
    error = error.empty() ? cacheError : error + "; " + cacheError;
  }
  if (error.empty()) error = "No folder to write " + std::string(HelpDocumentName) + " into";
  return {};
}

void TForm_Main::Btn_HelpClick(vcl::TObject*) {
  std::string error;
  const std::string path =
      PlaceHelpDocument(platform::ExecutableFolder(), platform::UserCacheFolder(), EmbeddedGuide(), error);
  if (path.empty()) {
    vcl::ShowMessage(error);
    return;
  }
  // A started opener is not yet an opened guide: its exit status says whether a viewer took it.
  const platform::OpenOutcome r =
      platform::ShellOpenAndWait(path, [] { vcl::Application->ProcessMessages(); });
  // An opener that is still running also counts as success.
  if (r.Kind == platform::OpenOutcome::Opened || r.Kind == platform::OpenOutcome::StillRunning) return;
  vcl::ShowMessage("Cannot open " + path + "\n" + OpenFailureReason(r));
}
