#pragma once
// A file that a run rewrites whole (a quarter-hour log, a configuration snapshot) is written under
// a name of its own beside it and takes the file's place only when the run succeeded, so a run
// that fails never destroys a complete file; what it gathered stays under that other name.
#include <cstdio>
#include <string>
#include <string_view>

// "<folder>/<stem>_incomplete<extension>" for "<folder>/<stem><extension>".
std::string IncompleteFilePath(const std::string& path);
// The file a path names: a symbolic link followed to its target (through a chain of links), so
// that the target is replaced and the link stays. The path itself when it is no link.
std::string ReplacedFilePath(const std::string& path);
// True when something exists at the path.
bool FileExists(const std::string& path);
// The message after a failed run: "<what> did not complete (<reason>): what it gathered is in
// “<kept>”;" then either the earlier file is unchanged or there was none. Without a reason the
// parentheses are left out; when the run wrote in place (kept is the path) nothing is said of an
// earlier file, which the run's first message already gave up.
std::string FailedRunMessage(const std::string& what, const std::string& kept, const std::string& path,
                             bool earlierExisted, const std::string& reason = "");

// One run's writing of the file at a path. Open() makes the run's own file beside the file the path
// names (IncompleteFilePath of ReplacedFilePath); rows go out with Write() and reach the system at
// each Flush(), so a run killed midway leaves what it had flushed. Commit() puts the new file on disk
// and renames it over the earlier one, which therefore survives a power cut whole or gives way to
// the new one whole; the new file takes the earlier one's permissions and owner.
//
// A folder that takes no new file (permission refused) but holds an earlier file that can be
// written: the run writes that file in place (InPlace()), as the program always did, and then the
// earlier file is not kept; InPlaceMessage() says so.
class NewFile {
 public:
  explicit NewFile(const std::string& path);
  ~NewFile();
  NewFile(const NewFile&) = delete;
  NewFile& operator=(const NewFile&) = delete;

  // False when neither the run's own file nor (see above) the earlier file can be opened;
  // OpenFailedMessage() then names what was tried and the system's reason.
  bool Open();
  // Buffered; false once anything failed (WriteFailedMessage() then says what).
  bool Write(std::string_view text);
  // Hands what was written to the system; false when it could not be written.
  bool Flush();
  // Flushes, syncs, closes, and (unless in place) renames into place and syncs the folder. False
  // when the data could not be written (the run's file is removed then, see WriteFailedMessage) or
  // when it cannot take the file's place (ReplaceFailed(), the run's file stays).
  bool Commit();
  // Ends a run that failed for a reason of its own: what was written stays where it was written.
  void Close();
  // Ends a run whose writing failed: the run's own file is removed (in place, the file stays).
  void Discard();

  bool InPlace() const { return inPlace_; }
  bool ReplaceFailed() const { return replaceFailed_; }
  // The file the run writes: the incomplete file, or the target itself in place.
  const std::string& WorkPath() const { return inPlace_ ? target_ : work_; }
  // The file that is replaced (the path, or the file its link names).
  const std::string& Target() const { return target_; }
  // errno of the last failure, and its text.
  int Error() const { return error_; }
  std::string Reason() const;

  std::string InPlaceMessage() const;
  std::string OpenFailedMessage() const;
  // After a failed Write/Flush/Commit: the file that could not be written, the reason, and what
  // became of it and of the earlier file. `path` is the name the caller was given.
  std::string WriteFailedMessage(const std::string& path) const;

 private:
  bool Fail();

  std::string target_;
  std::string work_;
  std::FILE* file_ = nullptr;
  bool inPlace_ = false;
  bool replaceFailed_ = false;
  bool failed_ = false;
  bool earlierExisted_ = false;
  int error_ = 0;
  bool triedInPlace_ = false;
  int createError_ = 0;  // why the run's own file could not be made
};
