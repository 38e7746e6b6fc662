// INI files with the Windows semantics, and updates that keep the rest of the file byte for byte.
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "vcl/AsOtherUser.h"
#include "vcl/IniFiles.h"

using namespace vcl;
namespace fs = std::filesystem;

namespace {

class IniFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // The folder name joins the process id and the test name, so concurrent runs and different
    // tests never share files; removing it first clears leftovers from an earlier run.
    dir_ = fs::path(::testing::TempDir()) / ("ini_" + std::to_string(::getpid()) + "_" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override {
    std::error_code ec;
    // Write permission is restored first because some tests leave the folder read-only, which
    // would stop the removal; the error_code keeps teardown from throwing.
    fs::permissions(dir_, fs::perms::owner_all, ec);
    fs::remove_all(dir_, ec);
  }
  // Most tests use this one file name.
  std::string Path(const std::string& name = "MonitorSet1.ZRV") const { return (dir_ / name).string(); }
  std::string Write(const std::string& content, const std::string& name = "MonitorSet1.ZRV") const {
    // Binary mode keeps CR bytes exactly as written, which the byte-for-byte comparisons rely on.
    std::ofstream(Path(name), std::ios::binary) << content;
    return Path(name);
  }
  std::string Read(const std::string& name = "MonitorSet1.ZRV") const {
    std::ifstream in(Path(name), std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  // The sorted listing makes it possible to compare the whole folder and prove no temporary file
  // is left behind.
  std::vector<std::string> Listing() const {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(dir_)) out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
  }
  fs::path dir_;
};

struct ReadCase {
  const char* content;
  const char* section;
  const char* key;
  const char* expected;
};

TEST_F(IniFile, ReadsAsWindowsDoes) {
  // Section and key names match without regard to case; spaces around names and values are
  // trimmed; one pair of matching quotes is removed; the first of two equal keys wins; comment
  // lines and keys before any section are ignored.
  const std::vector<ReadCase> cases{
      {"[Version]\r\nHeight=190\r\n", "version", "HEIGHT", "190"},
      {"[ Version ]\nHeight =  190 px  \n", "Version", "Height", "190 px"},
      {"[A]\nk=no newline at the end", "A", "k", "no newline at the end"},
      {"[A]\rk=lone CR\r", "A", "k", "lone CR"},
      {"\xEF\xBB\xBF[A]\nk=after a byte-order mark\n", "A", "k", "after a byte-order mark"},
      {"[A]\nk=\"quoted\"\n", "A", "k", "quoted"},
      {"[A]\nk='single'\n", "A", "k", "single"},
      {"[A]\nk=\"half\n", "A", "k", "\"half"},
      {"[A]\nk=a=b=c\n", "A", "k", "a=b=c"},
      {"[A]\nk=first\nk=second\n", "A", "k", "first"},
      {"[A]\n;k=comment\nk=real\n", "A", "k", "real"},
      {"[A]\n\n\n  k = blank lines before\n", "A", "k", "blank lines before"},
      {"[A] ; a comment after the header\nk=v\n", "A", "k", "v"},
      {"[A]\nk=\n", "A", "k", ""},  // an empty value is a value, not the default
      {"k=before any section\n[A]\nx=1\n", "A", "k", "DEF"},
      {"[A]\nx=1\n[B]\ny=2\n[a]\nx=2\nz=3\n", "A", "x", "1"},
      {"[A]\nx=1\n[B]\ny=2\n[a]\nx=2\nz=3\n", "A", "z", "DEF"},  // only the first section of a name counts
      {"[A]\nx=1\n", "B", "x", "DEF"},
      {"[A]\nnoequals\n", "A", "noequals", "DEF"},
      {"", "A", "k", "DEF"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.content);
    TIniFile ini(Write(c.content));
    // "DEF" as the default tells a missing key apart from one whose value is empty.
    EXPECT_EQ(ini.ReadString(c.section, c.key, "DEF"), c.expected);
  }
  // A file that does not exist behaves as an empty one for reading.
  TIniFile missing(Path("missing.ini"));
  EXPECT_EQ(missing.ReadString("A", "k", "DEF"), "DEF");
  EXPECT_FALSE(missing.SectionExists("A"));
}

TEST_F(IniFile, ReadIntegerAcceptsWhatTheLibraryConverts) {
  // Hex is accepted with 0x or $; $FFFFFFFF wraps to -1 within 32 bits; 2147483648 and $100000000
  // are out of range and give the default; 007 is read as decimal 7; anything left over after the
  // number, such as 12abc or 1 2, gives the default -99.
  const std::vector<std::pair<const char*, int>> cases{
      {"12", 12}, {"-7", -7}, {"+5", 5}, {"  42  ", 42}, {"0x1F", 31}, {"0X1f", 31}, {"$FF", 255},
      {"$FFFFFFFF", -1}, {"-0x10", -16}, {"2147483647", INT_MAX}, {"-2147483648", INT_MIN},
      {"2147483648", -99}, {"$100000000", -99}, {"12abc", -99}, {"1.5", -99}, {"0x", -99}, {"$", -99},
      {"-", -99}, {"abc", -99}, {"", -99}, {"1 2", -99}, {"007", 7}};
  std::string content = "[N]\n";
  // Each case becomes its own key, k0, k1 and so on, in one section.
  for (size_t i = 0; i < cases.size(); ++i) content += "k" + std::to_string(i) + "=" + cases[i].first + "\n";
  TIniFile ini(Write(content));
  for (size_t i = 0; i < cases.size(); ++i)
    EXPECT_EQ(ini.ReadInteger("N", "k" + std::to_string(i), -99), cases[i].second) << cases[i].first;
  EXPECT_EQ(ini.ReadInteger("N", "absent", 40), 40);

  TIniFile flags(Write("[F]\na=1\nb=0\nc=2\nd=yes\ne=1.5\nf=-2e3\ng=x\n", "f.ini"));
  // ReadBool treats any nonzero number as true, so c=2 reads true.
  EXPECT_TRUE(flags.ReadBool("F", "a", false));
  EXPECT_FALSE(flags.ReadBool("F", "b", true));
  EXPECT_TRUE(flags.ReadBool("F", "c", false));
  EXPECT_TRUE(flags.ReadBool("F", "d", true));  // not a number: the default
  EXPECT_DOUBLE_EQ(flags.ReadFloat("F", "e", 0), 1.5);
  // ReadFloat accepts an exponent: -2e3 is -2000.
  EXPECT_DOUBLE_EQ(flags.ReadFloat("F", "f", 0), -2000);
  EXPECT_DOUBLE_EQ(flags.ReadFloat("F", "g", 7.25), 7.25);
}

TEST_F(IniFile, UpdatingAKeyKeepsEveryOtherByte) {
  const std::string before =
      "; layout of page 1\r\n"
      "[Version]\r\n"
      "Height = 190\r\n"
      "Top=8\r\n"
      "Left=8\r\n"
      "\r\n"
      "[Status]\r\n"
      "Height=40\r\n"
      "Top=100\r\n"
      "\r\n"
      "[Other]\r\n"
      "x=1";  // no line end at the end of the file
  TIniFile ini(Write(before));
  // Only the value is replaced; the existing spacing around the equals sign is kept, and the 12 in
  // the next line is the length of "Height = 190".
  ini.WriteInteger("VERSION", "height", 208);  // case differs: the existing key is updated in place
  std::string expected = before;
  expected.replace(expected.find("Height = 190"), 12, "Height = 208");
  EXPECT_EQ(Read(), expected);

  ini.WriteString("Status", "Left", "16");  // a new key goes after the section's last line
  // 9 is the length of "Top=100\r\n": the new key goes before the blank line that ends the
  // section.
  expected.insert(expected.find("Top=100\r\n") + 9, "Left=16\r\n");
  EXPECT_EQ(Read(), expected);

  ini.WriteString("Other", "y", "2");  // the last line gets its line end first
  // Because the file ended without a line end, the write first adds one and then appends y=2.
  expected += "\r\ny=2\r\n";
  EXPECT_EQ(Read(), expected);

  ini.WriteString("Output1", "Height", "40");  // a new section at the end
  // A new section is appended straight after the last line, with no blank line before its header.
  expected += "[Output1]\r\nHeight=40\r\n";
  EXPECT_EQ(Read(), expected);
  EXPECT_EQ(ini.ReadInteger("output1", "HEIGHT", 0), 40);
  EXPECT_EQ(Listing(), std::vector<std::string>{"MonitorSet1.ZRV"});  // no temporary file left
}

TEST_F(IniFile, NewLinesFollowTheFilesLineEnds) {
  // This file uses LF, so the added key and section must use LF too.
  TIniFile ini(Write("[A]\nk=1\n"));
  ini.WriteString("A", "m", "2");
  ini.WriteString("B", "n", "3");
  EXPECT_EQ(Read(), "[A]\nk=1\nm=2\n[B]\nn=3\n");
  // A file that does not exist yet gets CRLF line ends.
  TIniFile fresh(Path("new.ini"));
  fresh.WriteString("S", "k", "v");
  EXPECT_EQ(Read("new.ini"), "[S]\r\nk=v\r\n");
}

TEST_F(IniFile, EraseSectionAndDeleteKey) {
  TIniFile ini(Write("[A]\r\nx=1\r\ny=2\r\n[B]\r\nz=3\r\n[C]\r\nw=4\r\n"));
  // Names match without regard to case; the key's whole line goes.
  ini.DeleteKey("a", "X");
  EXPECT_EQ(Read(), "[A]\r\ny=2\r\n[B]\r\nz=3\r\n[C]\r\nw=4\r\n");
  // The header goes together with every line up to the next header.
  ini.EraseSection("b");
  EXPECT_EQ(Read(), "[A]\r\ny=2\r\n[C]\r\nw=4\r\n");
  // Erasing or deleting something that does not exist is a no-op that leaves the file unchanged.
  ini.EraseSection("missing");
  ini.DeleteKey("A", "missing");
  EXPECT_EQ(Read(), "[A]\r\ny=2\r\n[C]\r\nw=4\r\n");
  EXPECT_EQ(ini.ReadSections(), (std::vector<std::string>{"A", "C"}));
  EXPECT_EQ(ini.ReadSection("a"), (std::vector<std::string>{"y"}));
  EXPECT_TRUE(ini.ValueExists("C", "W"));
  EXPECT_FALSE(ini.ValueExists("C", "y"));
}

TEST_F(IniFile, WriteFailuresThrowAndLeaveTheOldFileWhole) {
  // A missing folder makes the write throw with a message that names the folder and says it does
  // not exist; the folder must not be created.
  TIniFile nowhere((dir_ / "no_such_folder" / "PreviousSet.ZRV").string());
  try {
    nowhere.WriteString("A", "k", "v");
    FAIL() << "no exception";
  } catch (const Exception& e) {
    EXPECT_NE(std::string(e.what()).find("does not exist"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("no_such_folder"), std::string::npos) << e.what();
  }
  EXPECT_FALSE(fs::exists(dir_ / "no_such_folder"));

  // The name is a folder: the rename fails, nothing is lost, no temporary file stays.
  fs::create_directory(dir_ / "taken");
  // The file name is taken by a folder, so the final replace fails.
  TIniFile onFolder(Path("taken"));
  EXPECT_THROW(onFolder.WriteString("A", "k", "v"), Exception);
  EXPECT_TRUE(fs::is_directory(dir_ / "taken"));
  EXPECT_EQ(Listing(), std::vector<std::string>{"taken"});

  const std::string old = "[A]\r\nk=old\r\n";
  TIniFile ini(Write(old));
  if (::geteuid() != 0) {  // a read-only folder stops everyone but root
    // Removing write permission on the folder stops any new file from being made in it.
    fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_THROW(ini.WriteString("A", "k", "new"), Exception);
    // Write permission comes back so that the refusals below can only come from checking the
    // values, not from the folder.
    fs::permissions(dir_, fs::perms::owner_all);
    EXPECT_EQ(Read(), old);
  }
  // What the file cannot hold is refused before anything is written.
  EXPECT_THROW(ini.WriteString("A", "k", "two\r\nlines"), Exception);
  EXPECT_THROW(ini.WriteString("A", "a=b", "v"), Exception);
  EXPECT_THROW(ini.WriteString("A]", "k", "v"), Exception);
  EXPECT_THROW(ini.WriteString("", "k", "v"), Exception);
  EXPECT_EQ(Read(), old);
}

TEST_F(IniFile, ReplacingKeepsPermissionsAndLinks) {
  const std::string target = Write("[A]\nk=1\n", "real.ini");
  ::chmod(target.c_str(), 0640);
  fs::create_symlink(target, dir_ / "link.ini");
  TIniFile ini(Path("link.ini"));
  // The write goes through the link: the target is updated and the link stays a link.
  ini.WriteString("A", "k", "2");
  EXPECT_TRUE(fs::is_symlink(dir_ / "link.ini"));
  EXPECT_EQ(Read("real.ini"), "[A]\nk=2\n");
  struct stat st {};
  ASSERT_EQ(::stat(target.c_str(), &st), 0);
  // Only the permission bits are compared, masked with 07777.
  EXPECT_EQ(st.st_mode & 07777, 0640u);
}

TEST_F(IniFile, ReadsSeeChangesMadeByAnotherObject) {
  TIniFile reader(Write("[A]\nk=1\n"));
  EXPECT_EQ(reader.ReadInteger("A", "k", 0), 1);
  {
    TIniFile writer(Path());
    writer.WriteInteger("A", "k", 2);
  }
  // The reader was made before the change, yet it sees the new value, so reads follow the file's
  // current contents.
  EXPECT_EQ(reader.ReadInteger("A", "k", 0), 2);
  // And a write goes over the file as it is now, not over an old copy.
  TIniFile other(Path());
  // The write of j comes from a second object after the reader was made; the reader's write of k
  // must keep it.
  other.WriteInteger("A", "j", 5);
  reader.WriteInteger("A", "k", 3);
  EXPECT_EQ(Read(), "[A]\nk=3\nj=5\n");
}

TEST_F(IniFile, BatchedWritesReachTheFileOnce) {
  const std::string old = "[Version]\r\nHeight=40\r\n";
  TIniFile ini(Write(old));
  // Between BeginUpdate and EndUpdate writes stay in memory; reads on the same object already see
  // them.
  ini.BeginUpdate();
  for (int i = 0; i < 159; ++i) ini.WriteInteger("Group" + std::to_string(i), "Height", 40);
  ini.WriteInteger("Version", "Height", 190);
  EXPECT_EQ(Read(), old);  // nothing written yet
  EXPECT_EQ(ini.ReadInteger("Version", "Height", 0), 190);
  ini.EndUpdate();
  TIniFile check(Path());
  EXPECT_EQ(check.ReadInteger("Group158", "Height", 0), 40);
  EXPECT_EQ(check.ReadInteger("Version", "Height", 0), 190);
  // 159 new sections plus Version make 160.
  EXPECT_EQ(check.ReadSections().size(), 160u);
}

TEST_F(IniFile, AFileThatCannotBeReadIsNeverWrittenOver) {
  const std::string old = "[ScaleFactor]\r\nWork=1\r\nPower=2\r\n";
  const std::string path = Write(old);
  // GiveToPieceUser is called on the folder and the file; the file gets mode 0, so
  // RunAsOrdinaryUser's code cannot read it.
  testsupport::GiveToPieceUser(dir_.string(), 0755);
  testsupport::GiveToPieceUser(path, 0);
  const std::string seen = testsupport::RunAsOrdinaryUser([&] {
    std::string out;
    TIniFile ini(path);
    out += "error=" + ini.ReadError() + ";";
    out += "work=" + ini.ReadString("ScaleFactor", "Work", "none") + ";";
    try {
      // Writing now would rebuild the file from nothing and drop its lines, so the write must be
      // refused.
      ini.WriteString("Write", "Permission", "1");
      out += "written;";
    } catch (const Exception& e) {
      out += std::string("refused:") + e.what() + ";";
    }
    // Readable again later: the object still does not know what the file held when it was made,
    // but a write reads the file first and then keeps every line.
    ::chmod(path.c_str(), 0644);
    TIniFile later(path);
    later.WriteString("Write", "Permission", "1");
    return out;
  });
  EXPECT_NE(seen.find("error=Permission denied;"), std::string::npos) << seen;
  EXPECT_NE(seen.find("work=none;"), std::string::npos) << seen;
  EXPECT_NE(seen.find("refused:Cannot write the settings file " + path + ": Permission denied"), std::string::npos)
      << seen;
  EXPECT_EQ(seen.find("written;"), std::string::npos) << seen;
  // The old lines are intact and only the later write's section was added.
  EXPECT_EQ(Read(), old + "[Write]\r\nPermission=1\r\n");
  EXPECT_EQ(Listing(), std::vector<std::string>{"MonitorSet1.ZRV"});
}

TEST_F(IniFile, AnInputOutputErrorIsAReadError) {
  // Reading this process's own memory at offset 0 fails with EIO, as a failing disk does.
  fs::create_symlink("/proc/self/mem", dir_ / "MonitorSet1.ZRV");
  TIniFile ini(Path());
  // ReadError reports the system error text for the failed read.
  EXPECT_EQ(ini.ReadError(), "Input/output error");
  EXPECT_EQ(ini.ReadString("A", "k", "DEF"), "DEF");
  // The write is refused and the link is not replaced by a regular file.
  EXPECT_THROW(ini.WriteString("A", "k", "v"), Exception);
  EXPECT_TRUE(fs::is_symlink(dir_ / "MonitorSet1.ZRV"));
  EXPECT_EQ(Listing(), std::vector<std::string>{"MonitorSet1.ZRV"});
}

TEST_F(IniFile, AReadOnlyFileIsLeftAsItIs) {
  const std::string old = "[A]\r\nk=old\r\n";
  const std::string path = Write(old);
  // The folder is the user's own: only the file's permission stands in the way.
  testsupport::GiveToPieceUser(dir_.string(), 0755);
  testsupport::GiveToPieceUser(path, 0444);
  const std::string seen = testsupport::RunAsOrdinaryUser([&] {
    TIniFile ini(path);
    std::string out = "read=" + ini.ReadString("A", "k", "") + ";";
    // The same refusal is expected both from a single write and from a batch flushed by EndUpdate.
    for (auto write : {std::function<void()>([&] { ini.WriteString("A", "k", "new"); }),
                       std::function<void()>([&] {
                         ini.BeginUpdate();
                         ini.WriteString("B", "j", "1");
                         ini.EndUpdate();
                       })}) {
      try {
        write();
        out += "written;";
      } catch (const Exception& e) {
        out += std::string("refused:") + e.what() + ";";
      }
    }
    return out;
  });
  const std::string refused = "refused:Cannot write the settings file " + path + ": Permission denied;";
  // Both refusals carry the full path and the system error text.
  EXPECT_EQ(seen, "read=old;" + refused + refused);
  EXPECT_EQ(Read(), old);
  EXPECT_EQ(Listing(), std::vector<std::string>{"MonitorSet1.ZRV"});
}

TEST_F(IniFile, DamagedLinesAreFound) {
  // DamagedLine gives the 1-based number of the first line that is not a header, key line, comment
  // or blank, or 0 when none is found: a line without an equals sign, an unclosed header, an empty
  // key, control bytes or NUL bytes count as damage.
  const std::vector<std::pair<std::string, int>> cases{
      {"[A]\r\nk=1\r\n; note\r\n# note\r\n\r\n  \r\n[B] ; c\r\nj = \r\n", 0},
      {"k=before any section\n[A]\n", 0},
      {"\xEF\xBB\xBF[A]\nk=1\n", 0},
      {"[A]\nk=1\ngarbage without equals\n", 3},
      {"[A\nk=1\n", 1},
      {"[A]\n=no key\n", 2},
      {"[A]\nk=1\nk=\x01\x02\n", 3},
      {std::string("\0\0\0\0", 4), 1},
      {"[A]\nk=1\n" + std::string("\0\0", 2), 3},
      {"PK\x03\x04\x14\x00", 1},
      {"[A]\r\nk=1\r\n\x1A", 0},  // an end-of-file mark
      {"[A]\r\n\x1A\r\nk=1\r\n", 2},
      {"", 0},
  };
  for (const auto& [content, line] : cases) {
    SCOPED_TRACE(content);
    TIniFile ini(Write(content));
    EXPECT_EQ(ini.DamagedLine(), line);
  }
}

// A byte-order mark followed by each character padded with a zero byte in the order for the chosen
// byte order; only ASCII input is meant.
std::string Utf16(const std::string& ascii, bool bigEndian) {
  std::string out = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
  for (char c : ascii) {
    out += bigEndian ? std::string(1, '\0') + c : std::string(1, c) + '\0';
  }
  return out;
}

TEST_F(IniFile, Utf16FilesAreReadAndWrittenWholeInUtf16) {
  for (const bool be : {false, true}) {
    SCOPED_TRACE(be ? "big-endian" : "little-endian");
    const std::string path = Write(Utf16("[Search]\r\nStartID=1\r\nHideTab=1\r\n[Language]\r\nSet=2\r\n", be));
    TIniFile ini(path);
    // The encoding is detected from the byte-order mark.
    EXPECT_EQ(ini.Encoding(), be ? TIniEncoding::Utf16BE : TIniEncoding::Utf16LE);
    EXPECT_EQ(ini.ReadString("Search", "StartID", ""), "1");
    EXPECT_EQ(ini.ReadString("search", "HIDETAB", ""), "1");
    EXPECT_EQ(ini.ReadInteger("Language", "Set", 0), 2);
    EXPECT_EQ(ini.DamagedLine(), 0);
    ini.WriteString("Language", "Set", "0");
    // The new key goes at the end of Search, before the Language header.
    ini.WriteString("Search", "EndID", "9");
    // A character outside the 16-bit plane must be written as a surrogate pair of two code units.
    ini.WriteString("Temperature", "Label1", "45\xC2\xB0" "C \xF0\x9F\x8C\x9E");  // one sign outside the 16-bit plane
    std::string expected = Utf16("[Search]\r\nStartID=1\r\nHideTab=1\r\nEndID=9\r\n[Language]\r\nSet=0\r\n"
                                 "[Temperature]\r\nLabel1=45",
                                 be);
    // The rest of the value plus the line end, 7 code units or 14 bytes, is spelled out because it
    // is not ASCII.
    const std::string tail = be ? std::string("\x00\xB0\x00" "C\x00 \xD8\x3C\xDF\x1E\x00\r\x00\n", 14)
                                : std::string("\xB0\x00" "C\x00 \x00\x3C\xD8\x1E\xDF\r\x00\n\x00", 14);
    EXPECT_EQ(Read(), expected + tail);
    TIniFile again(path);
    EXPECT_EQ(again.ReadString("Temperature", "Label1", ""), "45\xC2\xB0" "C \xF0\x9F\x8C\x9E");
    EXPECT_EQ(again.ReadString("Search", "EndID", ""), "9");
  }
}

TEST_F(IniFile, CodePageTextIsReadAndWrittenBackInItsCodePage) {
  // Without a code page of the program's choosing, a byte is the character of its number.
  SetIniTextCodec({});
  const std::string old = "[Temperature]\r\nLabel1=45\xB0" "C\r\nLabel2=Kesselraum W\xE4rme\r\n";
  const std::string path = Write(old);
  TIniFile ini(path);
  EXPECT_EQ(ini.Encoding(), TIniEncoding::CodePage);
  // Each byte above 0x7F is read back as its two-byte UTF-8 form.
  EXPECT_EQ(ini.ReadString("Temperature", "Label1", ""), "45\xC2\xB0" "C");
  EXPECT_EQ(ini.ReadString("Temperature", "Label2", ""), "Kesselraum W\xC3\xA4rme");
  ini.WriteString("Temperature", "Label3", "\xC2\xB0" "F");
  // The written value is converted back to single bytes, and the file keeps its CRLF line ends.
  EXPECT_EQ(Read(), old + "Label3=\xB0" "F\r\n");
  // A character the code page lacks is refused, and the file stays as it was.
  EXPECT_THROW(ini.WriteString("Temperature", "Label4", "\xE2\x86\x92"), Exception);
  EXPECT_EQ(Read(), old + "Label3=\xB0" "F\r\n");

  // The program's own code page decides what the bytes mean.
  IniTextCodec upper;
  upper.Name = "TEST";
  // Bytes at or above 0x80 show as their number in angle brackets, so 0xB0 reads as "<176>".
  upper.ToUtf8 = [](const std::string& bytes) {
    std::string out;
    for (unsigned char b : bytes) out += b < 0x80 ? std::string(1, static_cast<char>(b)) : std::string("<") + std::to_string(b) + ">";
    return out;
  };
  upper.FromUtf8 = [](const std::string& utf8, std::string& out) {
    out = utf8;
    // Conversion back fails for any text containing '<', so those values are refused.
    return utf8.find('<') == std::string::npos;
  };
  SetIniTextCodec(upper);
  TIniFile coded(path);
  EXPECT_EQ(coded.ReadString("Temperature", "Label1", ""), "45<176>C");
  EXPECT_EQ(IniCodec().Name, "TEST");
  // The codec is shared by every TIniFile, so the default is restored here for the tests that
  // follow.
  SetIniTextCodec({});
  EXPECT_EQ(IniCodec().Name, "ISO-8859-1");

  // A UTF-8 file stays UTF-8.
  TIniFile utf8(Write("[A]\nk=45\xC2\xB0" "C\n", "u.ini"));
  EXPECT_EQ(utf8.Encoding(), TIniEncoding::Utf8);
  utf8.WriteString("A", "j", "\xE2\x86\x92");
  EXPECT_EQ(Read("u.ini"), "[A]\nk=45\xC2\xB0" "C\nj=\xE2\x86\x92\n");
}

// After each kind of update (a value in place, a key added, a section appended, inside and outside
// a batch) every key reads as a fresh reading of the same text gives it.
TEST_F(IniFile, ReadsAfterUpdatesAgreeWithAFreshReading) {
  struct Step {
    const char* Section;
    const char* Key;
    const char* Value;
  };
  const Step steps[] = {
      {"Version", "Height", "190"},   // in place
      {"version", "TOP", "12"},       // a new key inside the first section
      {"Status", "Left", "7"},        // in place, in a later section
      {"New1", "Height", "40"},       // a section appended after a last line without its line end
      {"New2", "Height", "41"},       // and another
      {"New1", "Top", "3"},           // a key added to an appended section
      {"Version", "Height", "-1"},    // in place again, after lines moved
      {"Dup", "k", "second"},         // only the first of two sections of one name
  };
  // The text covers a byte-order mark, a blank line inside a section, a last line without a line
  // end, and two sections named Dup and dup.
  const std::string old = "\xEF\xBB\xBF[Version]\r\nHeight = 40\r\n\r\n[Status]\r\nLeft=1\r\n[Dup]\r\nk=1\r\n[dup]\r\nk=2";
  for (const bool batched : {false, true}) {
    SCOPED_TRACE(batched ? "batched" : "one by one");
    TIniFile ini(Write(old));
    if (batched) ini.BeginUpdate();
    for (const auto& step : steps) {
      ini.WriteString(step.Section, step.Key, step.Value);
      EXPECT_EQ(ini.ReadString(step.Section, step.Key, "missing"), step.Value) << step.Section << " " << step.Key;
      // Within a batch the file is not written yet, so comparing with a fresh reading would prove
      // nothing.
      if (batched) continue;
      // A fresh object reads what was just written; every key it lists must read the same through
      // the object that made the changes.
      const TIniFile fresh(Path());
      for (const auto& section : fresh.ReadSections())
        for (const auto& key : fresh.ReadSection(section))
          EXPECT_EQ(ini.ReadString(section, key, "missing"), fresh.ReadString(section, key, "missing"))
              << "after " << step.Section << " " << step.Key << ": [" << section << "] " << key;
      EXPECT_EQ(ini.ReadSections(), fresh.ReadSections());
    }
    if (batched) ini.EndUpdate();
    const TIniFile fresh(Path());
    EXPECT_EQ(fresh.ReadString("Version", "Height", ""), "-1");
    EXPECT_EQ(fresh.ReadString("Version", "Top", ""), "12");
    EXPECT_EQ(fresh.ReadString("New1", "Top", ""), "3");
    EXPECT_EQ(fresh.ReadString("New2", "Height", ""), "41");
    EXPECT_EQ(fresh.ReadString("DUP", "k", ""), "second");
    // Appended sections follow the existing ones, and Dup and dup are listed once.
    EXPECT_EQ(fresh.ReadSections(), (std::vector<std::string>{"Version", "Status", "Dup", "New1", "New2"}));
  }
}

}  // namespace
