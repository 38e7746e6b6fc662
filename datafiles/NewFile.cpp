/*
 * Writes a file through a separate _incomplete file beside the target, then renames it over the
 * target on Commit, so that outside in-place mode the target keeps its earlier content until the
 * new one is complete. Open follows symbolic links to the real target, creates the work file, and
 * truncates the target in place when the folder refuses new files. Write and Flush keep the first
 * error. Commit copies the earlier owner and mode, syncs, closes and renames, while Discard
 * removes the work file. The message methods turn the recorded errors into texts.
 */
#include "datafiles/NewFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace {

constexpr int kMaxLinks = 40;  // as the system's own limit on a chain of links

std::string Quoted(const std::string& path) { return "\u201C" + path + "\u201D"; }

std::string ErrorText(int error) { return std::strerror(error); }

// The folder's entry for the renamed file reaches the disk too, not only the file's data.
void SyncFolder(const std::string& path) {
  std::string folder = std::filesystem::path(path).parent_path().string();
  if (folder.empty()) folder = ".";
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

std::string IncompleteFilePath(const std::string& path) {
  const std::filesystem::path p(path);
  // report.csv in a folder becomes report_incomplete.csv in the same folder; a name without an
  // extension gets the suffix at its end.
  return (p.parent_path() / (p.stem().string() + "_incomplete" + p.extension().string())).string();
}

std::string ReplacedFilePath(const std::string& path) {
  std::filesystem::path p(path);
  // At most kMaxLinks links are followed, so a loop of links ends. A relative link resolves
  // against its own folder, and on any error the last path reached is used.
  for (int i = 0; i < kMaxLinks; ++i) {
    std::error_code ec;
    if (!std::filesystem::is_symlink(p, ec)) break;
    const std::filesystem::path to = std::filesystem::read_symlink(p, ec);
    if (ec) break;
    p = to.is_absolute() ? to : p.parent_path() / to;
  }
  return p.string();
}

bool FileExists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::exists(path, ec);
}

std::string FailedRunMessage(const std::string& what, const std::string& kept, const std::string& path,
                             bool earlierExisted, const std::string& reason) {
  std::string text = what + " did not complete" + (reason.empty() ? "" : " (" + reason + ")") +
                     ": what it gathered is in " + Quoted(kept);
  // When what was kept is the path itself, there is no separate earlier file to describe.
  if (kept == path) return text + ".";
  if (earlierExisted) return text + "; the earlier " + Quoted(path) + " is unchanged.";
  return text + "; there was no earlier " + Quoted(path) + ".";
}

// The work file is named after the resolved target, so it lands in the real file's folder.
NewFile::NewFile(const std::string& path) : target_(ReplacedFilePath(path)), work_(IncompleteFilePath(target_)) {}

NewFile::~NewFile() { Close(); }

bool NewFile::Open() {
  struct stat earlier {};
  // Whether a file existed is recorded before anything is created; the in-place fallback and the
  // messages depend on it.
  earlierExisted_ = ::stat(target_.c_str(), &earlier) == 0;
  // A stale file or link under the run's name goes first: the run writes a file of its own and
  // never through a link someone left there.
  ::unlink(work_.c_str());
  // O_NOFOLLOW refuses a link that appears under the name between the unlink and this open.
  int fd = ::open(work_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd < 0) {
    createError_ = error_ = errno;
    // Falls back to writing in place only when permission was refused and the target is an
    // existing regular file; any other error fails the open.
    if ((createError_ != EACCES && createError_ != EPERM) || !earlierExisted_ || !S_ISREG(earlier.st_mode))
      return false;
    triedInPlace_ = true;
    fd = ::open(target_.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd < 0) {
      error_ = errno;
      return false;
    }
    inPlace_ = true;
  }
  file_ = ::fdopen(fd, "wb");
  if (!file_) {
    error_ = errno;
    ::close(fd);
    // An in-place target is left truncated, while a work file is removed.
    if (!inPlace_) ::unlink(work_.c_str());
    return false;
  }
  return true;
}

bool NewFile::Fail() {
  // Only the first error is kept, and a failed call that left errno at zero is recorded as EIO.
  if (!failed_) error_ = errno ? errno : EIO;
  failed_ = true;
  return false;
}

bool NewFile::Write(std::string_view text) {
  if (failed_ || !file_) return false;
  // errno is cleared so that Fail sees only what this call set.
  errno = 0;
  if (std::fwrite(text.data(), 1, text.size(), file_) != text.size()) return Fail();
  return true;
}

bool NewFile::Flush() {
  if (failed_ || !file_) return false;
  errno = 0;
  if (std::fflush(file_) != 0) return Fail();
  return true;
}

void NewFile::Discard() {
  if (file_) std::fclose(file_);
  file_ = nullptr;
  if (!inPlace_) ::unlink(work_.c_str());
}

void NewFile::Close() {
  if (file_) std::fclose(file_);
  file_ = nullptr;
}

bool NewFile::Commit() {
  if (!file_ || !Flush()) {
    Discard();
    return false;
  }
  const int fd = ::fileno(file_);
  struct stat earlier {};
  // Owner and mode are copied only when a new file replaces an existing regular one; failures are
  // ignored and errno is reset.
  if (!inPlace_ && ::stat(target_.c_str(), &earlier) == 0 && S_ISREG(earlier.st_mode)) {
    // Whoever could read or write the earlier file can do so with the new one.
    struct stat now {};
    // A process that may not give the owner away keeps its own: the mode still follows.
    if (::fstat(fd, &now) == 0 && (now.st_uid != earlier.st_uid || now.st_gid != earlier.st_gid) &&
        ::fchown(fd, earlier.st_uid, earlier.st_gid) != 0)
      errno = 0;
    if (::fchmod(fd, earlier.st_mode & 07777) != 0) errno = 0;
  }
  errno = 0;
  // The data reaches the disk before the rename makes it the target's content.
  if (::fsync(fd) != 0) {
    Fail();
    Discard();
    return false;
  }
  // file_ is cleared before fclose, so the Discard that follows a failed close does not close the
  // stream a second time.
  std::FILE* f = file_;
  file_ = nullptr;
  errno = 0;
  if (std::fclose(f) != 0) {
    Fail();
    Discard();
    return false;
  }
  if (inPlace_) return true;
  std::error_code ec;
  if (std::filesystem::is_directory(target_, ec)) {  // rename would take an empty folder's place
    replaceFailed_ = true;
    error_ = EISDIR;
    return false;
  }
  // After a failed rename the complete work file stays on disk, and replaceFailed_ records that.
  if (std::rename(work_.c_str(), target_.c_str()) != 0) {
    replaceFailed_ = true;
    error_ = errno;
    return false;
  }
  SyncFolder(target_);
  return true;
}

std::string NewFile::Reason() const { return ErrorText(error_); }

std::string NewFile::InPlaceMessage() const {
  return "The folder of " + Quoted(target_) + " takes no new file (" + ErrorText(createError_) +
         "): the file is written in place, and the earlier file is not kept.";
}

std::string NewFile::OpenFailedMessage() const {
  // The creation error comes first, because after a failed in-place attempt error_ holds that
  // second error.
  std::string text = "Cannot create " + Quoted(work_) + ": " + ErrorText(createError_ ? createError_ : error_);
  if (triedInPlace_) text += "; nor write " + Quoted(target_) + " in place: " + ErrorText(error_);
  return text + ".";
}

std::string NewFile::WriteFailedMessage(const std::string& path) const {
  if (inPlace_)
    return "Cannot write " + Quoted(target_) + ": " + Reason() +
           "; it holds what was written before, and the earlier file is not kept.";
  return "Cannot write " + Quoted(work_) + ": " + Reason() + "; it is removed, and " +
         (earlierExisted_ ? "the earlier " + Quoted(path) + " is unchanged." : "there was no earlier " + Quoted(path) + ".");
}
