/*
 * Gives every fuzz target one private temporary folder, writes inputs into it, and aborts the run
 * on a broken check. The folder is made on the first call to Folder and removed by the static's
 * destructor at normal exit. It sits under HELVION_FUZZ_TMP when that is set and nonempty, else
 * under /dev/shm when writable, else the system temporary directory.
 */
#include "FuzzSupport.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fuzz {

namespace {

struct PrivateFolder {
  PrivateFolder() {
    // HELVION_FUZZ_TMP (tools/fuzz.sh removes it afterwards: the fuzzer may end without running our
    // destructors), else memory-backed when the machine has it, as the INI writer syncs every update.
    std::error_code ec;
    const char* given = std::getenv("HELVION_FUZZ_TMP");
    const std::filesystem::path root = given && *given ? std::filesystem::path(given)
                                       : access("/dev/shm", W_OK) == 0 ? std::filesystem::path("/dev/shm")
                                                                       : std::filesystem::temp_directory_path(ec);
    std::string pattern = (root / "helvion-fuzz-XXXXXX").string();
    // mkdtemp replaces the six X's in place, so afterwards pattern holds the created folder's
    // path; if it cannot make the folder, the run aborts.
    if (!mkdtemp(pattern.data())) Fail("cannot make a temporary folder");
    path = pattern;
  }
  ~PrivateFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  std::string path;
};

}  // namespace

const std::string& Folder() {
  static PrivateFolder folder;
  return folder.path;
}

std::string WriteInput(const std::string& name, const uint8_t* data, size_t size) {
  const std::string path = Folder() + "/" + name;
  std::error_code ec;
  // Errors here are ignored; a folder that could not be made shows up as the failed write checked
  // below.
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  out.close();
  if (!out) Fail("cannot write " + path);
  return path;
}

void Fail(const std::string& what) {
  std::fprintf(stderr, "fuzz: %s\n", what.c_str());
  std::abort();
}

}  // namespace fuzz
