// The rules of device discovery that need no bus: which listed devices are preselected for an
// image, which a toggle may change, and how the line quality reads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UpgradeFixture.h"
#include "upgrade/DeviceDiscovery.h"

namespace {

using upgradetest::UpgradeWindowTest;

// Every test starts from an image with product id text 0x00001234, processor 9, hardware 1.0 and
// software 1.5, and with no device listed, selected or placed in a grid row. The index 9 used for
// versions below is the same number as this Processor value.
class DiscoveryRules : public UpgradeWindowTest {
 protected:
  void SetUp() override {
    UpgradeWindowTest::SetUp();
    HexInfo& image = Engine().ImageInfo;
    image.ProductIdText = "0x00001234";
    image.Processor = 9;
    image.HwMajor = 1;
    image.HwMinor = 0;
    image.SwMajor = 1;
    image.SwMinor = 5;
    upgradeTool& e = Engine();
    e.DevListed.fill(0);
    e.DevSelected.fill(0);
    e.DevGridRow.fill(0);
  }
};

// SelectedBefore is the selection before PreselectDevices runs. Selected and ModeAfter are the
// values expected afterwards.
struct PreselectCase {
  const char* What;
  int Mode;  // 1 normal firmware, 0 bootloader
  VersionPair Sw;
  VersionPair Hw;
  int32_t ProductId;
  uint8_t SelectedBefore;
  uint8_t Selected;
  int ModeAfter;
};

// The cases show that a device is chosen only if its software is older than 1.5, or it is in
// bootloader mode at any version, and its hardware and product id match. Software 0.0 in normal
// mode is moved to mode 0 when the device fits. Software major 255 never changes the selection.
TEST_F(DiscoveryRules, PreselectionFollowsVersionModeAndDeviceCheck) {
  const PreselectCase cases[] = {
      {"older, fits", 1, {1, 0}, {1, 0}, 0x1234, 0, 1, 1},
      {"older, hardware minor differs", 1, {1, 0}, {1, 1}, 0x1234, 1, 0, 1},
      {"no firmware, fits: counts as in its bootloader", 1, {0, 0}, {1, 0}, 0x1234, 0, 1, 0},
      {"no firmware, other product", 1, {0, 0}, {1, 0}, 0x9999, 0, 0, 1},
      {"same version, normal", 1, {1, 5}, {1, 0}, 0x1234, 1, 0, 1},
      {"newer, normal", 1, {2, 0}, {1, 0}, 0x1234, 0, 0, 1},
      {"same version, bootloader, fits", 0, {1, 5}, {1, 0}, 0x1234, 0, 1, 0},
      {"newer, bootloader, other product", 0, {2, 0}, {1, 0}, 0x9999, 1, 0, 0},
      {"major 255 keeps a selection", 1, {255, 0}, {1, 0}, 0x1234, 1, 1, 1},
      {"major 255 is never chosen", 0, {255, 3}, {1, 0}, 0x1234, 0, 0, 0},
  };
  upgradeTool& e = Engine();
  // Ids start at 11, and each case's id is both its array index and its DevListed value. So
  // "older, hardware minor differs" is ID12 and "no firmware, other product" is ID14.
  int32_t id = 10;
  for (const PreselectCase& c : cases) {
    const size_t i = static_cast<size_t>(++id);
    e.DevListed[i] = static_cast<uint8_t>(id);
    e.DevMode[i] = c.Mode;
    e.DevSwVersion[i][9] = c.Sw;
    e.DevHwVersion[i][9] = c.Hw;
    e.DevProductId[i] = c.ProductId;
    e.DevSelected[i] = c.SelectedBefore;
  }
  // A device not listed is left alone.
  e.DevSelected[5] = 1;
  PreselectDevices(e, C<vcl::TRichEdit>("List_UpgradeEvent"));
  id = 10;
  for (const PreselectCase& c : cases) {
    SCOPED_TRACE(c.What);
    const size_t i = static_cast<size_t>(++id);
    EXPECT_EQ(e.DevSelected[i], c.Selected);
    EXPECT_EQ(e.DevMode[i], c.ModeAfter);
  }
  EXPECT_EQ(e.DevSelected[5], 1);
  const auto log = UpgradeLog();
  EXPECT_NE(std::find(log.begin(), log.end(), "ID12: HW Version  No Match"), log.end());
  // Both texts must match exactly, including the double space in the first and the trailing space
  // in the second.
  EXPECT_NE(std::find(log.begin(), log.end(), "ID14: PID No Match "), log.end());
}

// Device 3 sits in grid row 1 and device 4 in row 2. Row 1 flips device 3 on and then off. Row 2
// leaves device 4, whose major is 255, unselected.
TEST_F(DiscoveryRules, ToggleFlipsTheDeviceOfTheRowExceptMajor255) {
  upgradeTool& e = Engine();
  for (int32_t id : {3, 4}) {
    e.DevListed[static_cast<size_t>(id)] = static_cast<uint8_t>(id);
    e.DevGridRow[static_cast<size_t>(id)] = id - 2;
  }
  e.DevSwVersion[3][9] = {1, 0};
  e.DevSwVersion[4][9] = {255, 0};
  auto* grid = C<vcl::TStringGrid>("Grid_Dev");
  ToggleDevice(e, grid, 1);
  EXPECT_EQ(e.DevSelected[3], 1);
  ToggleDevice(e, grid, 1);
  EXPECT_EQ(e.DevSelected[3], 0);
  ToggleDevice(e, grid, 2);
  EXPECT_EQ(e.DevSelected[4], 0);
  // Rows 0, 3 and -1 map to no listed device, so no entry changes, including index 0.
  for (int row : {0, 3, -1}) ToggleDevice(e, grid, row);  // no device there
  EXPECT_EQ(e.DevSelected[3], 0);
  EXPECT_EQ(e.DevSelected[0], 0);
}

TEST_F(DiscoveryRules, LineQualityInGeneralFormAndTheEightyPercentLimit) {
  struct Case {
    int Tries, Failures;
    bool Known;
    const char* Message;
    bool Passes;
  };
  // Quality is the share of tries that did not fail: for 7 tries and 2 failures, 5/7 gives
  // 71.4285714285714, printed to 15 significant digits. The message text is the same even at 100%.
  // Exactly 80% does not pass while 90% does, so the limit lies between them. Zero tries gives no
  // quality.
  const Case cases[] = {
      {7, 2, true, "RS485 Quality:71.4285714285714%, Please Check RS485", false},
      {3, 1, true, "RS485 Quality:66.6666666666667%, Please Check RS485", false},
      {4, 1, true, "RS485 Quality:75%, Please Check RS485", false},
      {10, 2, true, "RS485 Quality:80%, Please Check RS485", false},
      {10, 1, true, "RS485 Quality:90%, Please Check RS485", true},
      {5, 0, true, "RS485 Quality:100%, Please Check RS485", true},
      {0, 0, false, "", false},
  };
  upgradeTool& e = Engine();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.Tries) + "/" + std::to_string(c.Failures));
    e.Tries = c.Tries;
    e.Failures = c.Failures;
    double q = -1;
    ASSERT_EQ(LineQuality(e, q), c.Known);
    if (!c.Known) continue;
    EXPECT_EQ(LineQualityMessage(q), c.Message);
    EXPECT_EQ(q > kLineQualityLimit, c.Passes);
  }
}

TEST_F(DiscoveryRules, DroppedNamesEndingInHexInAnyCase) {
  // Only the first dropped name is checked, case-insensitively, for a .hex ending. A trailing
  // space or a name shorter than ".hex" gives an empty result, and a 5000-character name is
  // returned whole.
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"/a/fw.hex"}, "/a/fw.hex"},
      {{"/a/FW.HeX", "/b/other.hex"}, "/a/FW.HeX"},
      {{"/a/fw.bin", "/b/fw.hex"}, ""},
      {{"/a/notes.txt"}, ""},
      {{"/a/fw.hex "}, ""},
      {{"ex"}, ""},
      {{}, ""},
      {{"/tmp/" + std::string(5000, 'x') + ".hex"}, "/tmp/" + std::string(5000, 'x') + ".hex"},
  };
  for (const auto& [files, name] : cases) EXPECT_EQ(DroppedHexName(files), name);
}

}  // namespace
