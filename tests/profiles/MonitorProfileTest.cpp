// The monitor profile: 152 keys read into options, captions and poll rows; 145 written back in
// design mode; the "ScaleFactor" section only read.
#include <gtest/gtest.h>

#include <functional>

#include "ProfilesFixture.h"
#include "profiles/MonitorProfile.h"
#include "vcl/IniFiles.h"

using namespace proftest;

namespace {

// Paired by index with TemperatureKeys: entry i is the caption control that takes key i of the
// "Temperature" section. The first four sit in Group_Temper1 and the last four in Group_Temper2,
// as the read test checks.
const char* const TemperatureLabels[] = {"Label_TemperTitle11", "Label_TemperTitle12", "Label_TemperTitle13",
                                         "Label_TemperTitle14", "Label_TemperTitle21", "Label_TemperTitle22",
                                         "Label_TemperTitle23", "Label_TemperTitle24"};
// Keys are matched exactly as spelled here, so the second group's keys are "Labe21" to "Labe24". A
// "Label21" key in a file fills no caption, as the odd-values test shows.
const char* const TemperatureKeys[] = {"Label1", "Label2", "Label3", "Label4", "Labe21", "Labe22", "Labe23", "Labe24"};

// Joins the group index and the row number with no separator: Row(0, 5) gives "05" and Row(2, 10)
// gives "210". So "Addr210" is row 10 of group 2, which lives in section "Poll03" because sections
// count from g + 1.
std::string Row(int g, int n) { return std::to_string(g) + std::to_string(n); }

// The real window: its Ctrl page holds the 40 user poll rows, its Main page the eight temperature
// captions.
class MonitorProfile : public MainWindowProfilesTest {
 public:
  // Runs the inherited setup first, then fixes the profile path under the Mode folder of base,
  // where every test of this fixture reads and writes.
  void SetUp() override {
    MainWindowProfilesTest::SetUp();
    path = base + "Mode/MonitorSet.ZRV";
  }
  // Fetches a window control by the composed names the tests build, such as "Edit_PollAddr" plus
  // Row(g, n).
  template <typename T>
  T* Get(const std::string& name) {
    return form->Bind<T>(name);
  }
  // Every one of the 152 keys with a value of its own.
  std::string FullProfile() {
    // Builds CRLF-separated INI text in which each value is derived from its group and row, so a
    // key read into the wrong control shows up as a wrong value. The count is 4 poll sections of
    // 30 keys (120), plus 4 keys in reclosureTime, Reactive and Inverter, 8 temperature captions,
    // 5 single-key sections and 8 keys in Write. That makes 145 for the save to write, plus 7 in
    // ScaleFactor for 152.
    std::string s;
    for (int g = 0; g < 4; ++g) {
      // Sections run from "Poll01" to "Poll04" for g = 0 to 3.
      s += "[Poll0" + std::to_string(g + 1) + "]\r\n";
      // Address for group g, row n: g = 2, n = 10 gives 1210, which the read test expects in
      // Edit_PollAddr210.
      for (int n = 1; n <= 10; ++n) s += "Addr" + Row(g, n) + "=" + std::to_string(1000 + g * 100 + n) + "\r\n";
      // (g + n) % 3 stays in 0 to 2, a valid combo index; g = 0, n = 5 gives 2.
      for (int n = 1; n <= 10; ++n) s += "Type" + Row(g, n) + "=" + std::to_string((g + n) % 3) + "\r\n";
      // Value keys carry text, "v" plus the row suffix (for example "v05"), read into an edit as
      // it stands.
      for (int n = 1; n <= 10; ++n) s += "Value" + Row(g, n) + "=v" + Row(g, n) + "\r\n";
    }
    // Rate is 100 rather than the 10 that a missing or zero Rate reads as, so the test can tell it
    // was read.
    s += "[reclosureTime]\r\nRate=100\r\n[Reactive]\r\nSign=1\r\nCosPhiSet=1\r\n[Inverter]\r\nState=1\r\n";
    s += "[Temperature]\r\n";
    // Captions "T0" to "T7" follow the key order, so a caption landing on the wrong label fails at
    // its own index.
    for (int i = 0; i < 8; ++i) s += std::string(TemperatureKeys[i]) + "=T" + std::to_string(i) + "\r\n";
    // Mode=10 and set=3 differ from any default, so reading each one is visible in the integer
    // list.
    s += "[ConstVlot]\r\nshow=1\r\n[JapanUserSettingMode]\r\nMode=10\r\n[VacProtect]\r\nset=3\r\n";
    s += "[ActiveSlope]\r\nshow=1\r\n[Language]\r\nSelect=1\r\n";
    // Permission is the key that sets CommandLocked; the other seven feed the MainState display
    // options of the same names.
    s += "[Write]\r\nPermission=1\r\nShowAcMode=2\r\nShowAcTitle=1\r\nShowGsFacMode=2\r\nShowQofUMode=1\r\n"
         "ReactivePowerMode=1\r\nVersionShowDateCode=1\r\nFanFailOption=1\r\n";
    // "Work = 0x1" is spaced and written in hex, yet the load still yields ScaleFactorWork 1. The
    // design-mode test checks that this exact text survives a save.
    s += "[ScaleFactor]\r\nWork = 0x1\r\nIdc=1000\r\nIac=10\r\nPower=2\r\nEnergy=100\r\nEnergyLog=5\r\nVoltage=100\r\n";
    return s;
  }

  // The state the profile is loaded into and saved from; the window's controls hold the poll rows
  // and captions.
  MainState state;
  std::string path;
};

}  // namespace

TEST_F(MonitorProfile, ReadsAll152Keys) {
  WriteFile(path, FullProfile());
  // Zero means the file was found and read; a missing file gives 1, as tested further down.
  ASSERT_EQ(LoadMonitorProfile(*form, state, path), 0);
  // Counts the poll keys checked, three per row over 40 rows, for the total at the end.
  int poll = 0;
  for (int g = 0; g < 4; ++g)
    for (int n = 1; n <= 10; ++n) {
      EXPECT_EQ(Get<vcl::TEdit>("Edit_PollAddr" + Row(g, n))->Text.Get(), std::to_string(1000 + g * 100 + n));
      EXPECT_EQ(Get<vcl::TComboBox>("Combo_PollType" + Row(g, n))->ItemIndex, (g + n) % 3);
      EXPECT_EQ(Get<vcl::TEdit>("Edit_PollVal" + Row(g, n))->Text.Get(), "v" + Row(g, n));
      poll += 3;
    }
  for (int i = 0; i < 8; ++i) {
    auto* label = Get<vcl::TLabel>(TemperatureLabels[i]);
    EXPECT_EQ(label->Caption.Get(), "T" + std::to_string(i));
    // Shown where the user looks for them: in the two temperature groups of the Main page.
    EXPECT_EQ(label->Parent.Get(), i < 4 ? form->Group_Temper1 : form->Group_Temper2) << TemperatureLabels[i];
    EXPECT_TRUE(label->Visible.Get());
  }
  // Listed in the same order as expected below, so a mismatch points to its position. Index 4 is
  // JapanUserSettingMode from Mode=10, and index 13 is ScaleFactorWork from "Work = 0x1".
  const int32_t ints[] = {state.ReclosureRate,     state.ReactiveSignFlag,     state.CosPhiResolutionFlag,
                          state.InverterStateMode, state.JapanUserSettingMode, state.VacProtectSet,
                          state.ShowAcMode,        state.ShowAcTitle,          state.ShowGsFacMode,
                          state.ShowQofUMode,      state.ReactivePowerMode,    state.VersionShowDateCode,
                          state.FanFailOption,     state.ScaleFactorWork,      state.ProfileScaleIdc,
                          state.ProfileScaleIac,   state.ProfileScalePower,    state.ProfileScaleEnergy,
                          state.ProfileScaleEnergyLog, state.ProfileScaleVoltage};
  const int32_t expected[] = {100, 1, 1, 1, 10, 3, 2, 1, 2, 1, 1, 1, 1, 1, 1000, 10, 2, 100, 5, 100};
  EXPECT_EQ(std::vector<int32_t>(std::begin(ints), std::end(ints)),
            std::vector<int32_t>(std::begin(expected), std::end(expected)));
  // ShowConstVolt comes from ConstVlot/show, ShowActiveSlope from ActiveSlope/show,
  // ShowLanguageSelect from Language/Select and CommandLocked from Write/Permission.
  const uint8_t flags[] = {state.ShowConstVolt, state.ShowActiveSlope, state.ShowLanguageSelect, state.CommandLocked};
  for (uint8_t f : flags) EXPECT_EQ(f, 1);
  // 120 poll keys, 20 integers, 4 flags and 8 captions.
  EXPECT_EQ(poll + 20 + 4 + 8, 152);
  // The scale factors themselves are the identification block's to set.
  EXPECT_EQ(state.ScalePower, 0);
}

TEST_F(MonitorProfile, DesignModeWrites145KeysAndLeavesScaleFactorAlone) {
  // "[Extra]" directly follows the ScaleFactor lines, so the text between the two headers is
  // exactly the seven scale lines that the check after the save looks for.
  std::string original = FullProfile() + "[Extra]\r\nNote=hand written\r\n";
  WriteFile(path, original);
  ASSERT_EQ(LoadMonitorProfile(*form, state, path), 0);
  // What the design-mode user changed before closing.
  state.ReclosureRate = 10;
  state.ShowConstVolt = 0;
  state.FanFailOption = 0;
  // Row(2, 10): the save must write this into section Poll03 as Addr210.
  Get<vcl::TEdit>("Edit_PollAddr210")->Text = "4242";
  // -1 is the combo's no-selection index; it goes to the file as "-1".
  Get<vcl::TComboBox>("Combo_PollType05")->ItemIndex = -1;
  Get<vcl::TLabel>("Label_TemperTitle24")->Caption = "Heat sink";

  // The last argument is the design-mode flag. With 0 the call still returns 0 but leaves the file
  // as it was.
  EXPECT_EQ(SaveMonitorProfile(*form, state, path, 0), 0);
  EXPECT_EQ(ReadFile(path), original);  // outside design mode nothing is written

  ASSERT_EQ(SaveMonitorProfile(*form, state, path, 1), 0);
  const std::string saved = ReadFile(path);
  // Cuts the ScaleFactor block out of the text that was written, so the saved file must hold it
  // verbatim, including its "Work = 0x1" spelling.
  const size_t scale = original.find("[ScaleFactor]");
  const size_t scaleEnd = original.find("[Extra]");
  EXPECT_NE(saved.find(original.substr(scale, scaleEnd - scale)), std::string::npos);
  vcl::TIniFile ini(path);
  EXPECT_EQ(ini.ReadString("Poll03", "Addr210", ""), "4242");
  EXPECT_EQ(ini.ReadString("Poll01", "Type05", ""), "-1");
  EXPECT_EQ(ini.ReadString("Temperature", "Labe24", ""), "Heat sink");
  EXPECT_EQ(ini.ReadString("reclosureTime", "Rate", ""), "10");
  EXPECT_EQ(ini.ReadString("ConstVlot", "show", ""), "0");
  // A section the profile does not know survives the save.
  EXPECT_EQ(ini.ReadString("Extra", "Note", ""), "hand written");

  // A fresh load of what was saved gives back the same state and controls.
  MainState again;
  // Blanked, so that only the reload can bring "4242" back.
  Get<vcl::TEdit>("Edit_PollAddr210")->Text = "";
  // Loaded into a fresh MainState, so no checked value can be left over from the first load.
  ASSERT_EQ(LoadMonitorProfile(*form, again, path), 0);
  EXPECT_EQ(again.ReclosureRate, 10);
  EXPECT_EQ(again.ShowConstVolt, 0);
  // ScaleFactor is still read after the save because its lines stayed in place.
  EXPECT_EQ(again.ProfileScaleIdc, 1000);
  EXPECT_EQ(Get<vcl::TEdit>("Edit_PollAddr210")->Text.Get(), "4242");

  // Every key of the file: 145 written plus the 7 of "ScaleFactor", plus the hand-written one.
  int keys = 0;
  // Sums the keys over every section of the saved file.
  for (const auto& s : ini.ReadSections()) keys += static_cast<int>(ini.ReadSection(s).size());
  EXPECT_EQ(keys, 152 + 1);
}

TEST_F(MonitorProfile, SaveIntoAFileWithoutKeysWrites145AndNoScaleFactor) {
  // An empty file, not a missing one, because the save only writes into a file that already
  // exists.
  WriteFile(path, "");
  state.ReclosureRate = 10;
  ASSERT_EQ(SaveMonitorProfile(*form, state, path, 1), 0);
  vcl::TIniFile ini(path);
  int keys = 0;
  for (const auto& s : ini.ReadSections()) keys += static_cast<int>(ini.ReadSection(s).size());
  // All 145 keys are written even though only Rate was set; the rest come from the default state
  // and the controls.
  EXPECT_EQ(keys, 145);
  // The save never adds a ScaleFactor section; it only keeps one that is already there.
  EXPECT_FALSE(ini.SectionExists("ScaleFactor"));
  // Written in the order of the save: captions first, the poll rows last.
  const auto sections = ini.ReadSections();
  EXPECT_EQ(sections.front(), "Temperature");
  EXPECT_EQ(sections.back(), "Poll04");
  // Within a poll section the Addr keys come before the Type and Value keys, from the first row to
  // the last.
  EXPECT_EQ(ini.ReadSection("Poll01").front(), "Addr01");
  EXPECT_EQ(ini.ReadSection("Poll01").back(), "Value010");
}

TEST_F(MonitorProfile, OddValuesReadAsDescribed) {
  // Each case loads a file of a few keys into a reset state and then runs its own check on the
  // fixture.
  struct Case {
    const char* what;
    std::string file;
    std::function<void(MonitorProfile&)> check;
  } cases[] = {
      {"no Rate", "[Write]\r\nPermission=2\r\n",
       [](MonitorProfile& t) {
         // With Rate absent the rate reads as 10; the "Rate 0" case shows that Rate=0 reads the
         // same.
         EXPECT_EQ(t.state.ReclosureRate, 10);
         EXPECT_EQ(t.state.CommandLocked, 1);  // "2" reads as a set flag
       }},
      {"Rate 0", "[reclosureTime]\r\nRate=0\r\n", [](MonitorProfile& t) { EXPECT_EQ(t.state.ReclosureRate, 10); }},
      {"Type05 -1", "[Poll01]\r\nType05=-1\r\n",
       [](MonitorProfile& t) { EXPECT_EQ(t.Get<vcl::TComboBox>("Combo_PollType05")->ItemIndex, -1); }},
      {"Type05 absent", "[Poll01]\r\n",
       [](MonitorProfile& t) { EXPECT_EQ(t.Get<vcl::TComboBox>("Combo_PollType05")->ItemIndex, 0); }},
      {"Type05 7", "[Poll01]\r\nType05=7\r\n",
       [](MonitorProfile& t) { EXPECT_EQ(t.Get<vcl::TComboBox>("Combo_PollType05")->ItemIndex, -1); }},
      {"Label21 is not Labe21", "[Temperature]\r\nLabel21=X\r\nLabel1=A\r\n",
       [](MonitorProfile& t) {
         // The loop sets this caption to "before", yet it ends empty: its own key "Labe21" is
         // absent, and an absent caption key empties the caption instead of keeping it.
         EXPECT_EQ(t.Get<vcl::TLabel>("Label_TemperTitle21")->Caption.Get(), "");
         // Label1 in the same section still fills the first caption.
         EXPECT_EQ(t.Get<vcl::TLabel>("Label_TemperTitle11")->Caption.Get(), "A");
       }},
      {"not a number", "[VacProtect]\r\nset=two\r\n", [](MonitorProfile& t) { EXPECT_EQ(t.state.VacProtectSet, 0); }},
  };
  // Each case starts from presets that differ from what the file should give: VacProtectSet 5, the
  // caption "before" and Type05 at index 2. So an absent Type05 reading 0, an out-of-range 7
  // reading -1 and "two" reading 0 each show that the load wrote the value.
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    state = MainState{};
    state.VacProtectSet = 5;
    Get<vcl::TLabel>("Label_TemperTitle21")->Caption = "before";
    Get<vcl::TComboBox>("Combo_PollType05")->ItemIndex = 2;
    WriteFile(path, c.file);
    ASSERT_EQ(LoadMonitorProfile(*form, state, path), 0);
    c.check(*this);
  }
  // A flag read as 1 from "2" is written back as "1".
  WriteFile(path, "[Write]\r\nPermission=2\r\n");
  ASSERT_EQ(LoadMonitorProfile(*form, state, path), 0);
  ASSERT_EQ(SaveMonitorProfile(*form, state, path, 1), 0);
  EXPECT_EQ(vcl::TIniFile(path).ReadString("Write", "Permission", ""), "1");
}

TEST_F(MonitorProfile, MissingFileChangesNothingAndIsNeverCreated) {
  state.ReclosureRate = 100;
  Get<vcl::TEdit>("Edit_PollAddr01")->Text = "7";
  // Loading a missing file returns 1 without a dialog and leaves both the state and the controls
  // as they were.
  EXPECT_EQ(LoadMonitorProfile(*form, state, path), 1);
  EXPECT_EQ(state.ReclosureRate, 100);
  EXPECT_EQ(Get<vcl::TEdit>("Edit_PollAddr01")->Text.Get(), "7");
  EXPECT_TRUE(Messages().empty());
  // Saving to a missing file fails the same way in and out of design mode, each time with one
  // message.
  for (int design : {0, 1}) {
    // Cleared each turn, so the check sees only this save's message.
    dialogs.ClearRecords();
    EXPECT_EQ(SaveMonitorProfile(*form, state, path, design), 1);
    EXPECT_EQ(Messages(), std::vector<std::string>{"No found Setting File"});
  }
  // Neither the load nor the save creates the file.
  EXPECT_FALSE(Exists(path));
}

TEST_F(MonitorProfile, ControlsTheWindowLacksAreSkippedAndTheirKeysKept) {
  // A window without poll rows and temperature captions.
  TProfileForm bare(nullptr);
  // This window has no poll rows and no temperature captions.
  WriteFile(path, FullProfile());
  // The state options still load without those controls.
  ASSERT_EQ(LoadMonitorProfile(bare, state, path), 0);
  EXPECT_EQ(state.VacProtectSet, 3);
  ASSERT_EQ(SaveMonitorProfile(bare, state, path, 1), 0);
  vcl::TIniFile ini(path);
  // Row(1, 10) is "110" in Poll02, and 1000 + 100 + 10 = 1110 is still the value FullProfile
  // wrote. Keys of controls the window lacks are kept, not blanked.
  EXPECT_EQ(ini.ReadString("Poll02", "Addr110", ""), "1110");
  EXPECT_EQ(ini.ReadString("Temperature", "Label1", ""), "T0");
}

TEST_F(MonitorProfile, FailedWriteLeavesTheOldProfileWhole) {
  const std::string original = FullProfile();
  WriteFile(path, original);
  ASSERT_EQ(LoadMonitorProfile(*form, state, path), 0);
  state.VacProtectSet = 1;
  {
    // Within this scope, file writes are capped at half the profile's size, so the save cannot
    // finish and throws.
    FileSizeLimit full(original.size() / 2);
    EXPECT_THROW(SaveMonitorProfile(*form, state, path, 1), vcl::Exception);
  }
  // The old profile is still whole after the failed save.
  EXPECT_EQ(ReadFile(path), original);
  // The Mode folder holds only the profile, so the failed save left no other file there.
  EXPECT_EQ(FileCount(base + "Mode"), 1);
}

// The real window: the user poll rows of the Ctrl page take the profile's rows and give them back.
using MonitorProfileWindow = MainWindowProfilesTest;

// Here the window itself serves as both the form and the MainState.
TEST_F(MonitorProfileWindow, PollRowsOfTheWindowRoundTrip) {
  const std::string path = base + "Mode/MonitorSet.ZRV";
  // Type01=9 is outside the combo's range.
  WriteFile(path, "[Poll03]\r\nAddr210=785\r\nType210=1\r\nValue210=12\r\n[Poll01]\r\nType01=9\r\n");
  ASSERT_EQ(LoadMonitorProfile(*form, *form, path), 0);
  EXPECT_EQ(form->Bind<vcl::TEdit>("Edit_PollAddr210")->Text.Get(), "785");
  EXPECT_EQ(form->Bind<vcl::TComboBox>("Combo_PollType210")->ItemIndex, 1);
  EXPECT_EQ(form->Bind<vcl::TEdit>("Edit_PollVal210")->Text.Get(), "12");
  // The out-of-range 9 reads as -1 and is saved back as "-1" below.
  EXPECT_EQ(form->Bind<vcl::TComboBox>("Combo_PollType01")->ItemIndex, -1);
  // Row(3, 3) is "33", so this lands in Poll04 as Type33.
  form->Bind<vcl::TComboBox>("Combo_PollType33")->ItemIndex = 2;
  ASSERT_EQ(SaveMonitorProfile(*form, *form, path, 1), 0);
  vcl::TIniFile ini(path);
  EXPECT_EQ(ini.ReadString("Poll03", "Addr210", ""), "785");
  EXPECT_EQ(ini.ReadString("Poll04", "Type33", ""), "2");
  EXPECT_EQ(ini.ReadString("Poll01", "Type01", ""), "-1");
  // Poll02 had no keys in the file, yet gets all 30 of its rows' keys, since every row is written.
  EXPECT_EQ(ini.ReadSection("Poll02").size(), 30u);
}
