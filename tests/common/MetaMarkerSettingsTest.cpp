// The firmware meta-block markers of the installation file: unset unless the file gives both as 14
// hex digits, a bad value named in its message, equal markers refused.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "common/InstallationSettings.h"
#include "InstallationFileFixture.h"

namespace {

// Each file starts with the section header and a module address, then the test's own lines.
class MetaMarkerSettings : public commontest::InstallationFileTest {
 protected:
  MetaMarkerSettings() : InstallationFileTest("helvion-markers", "[Installation]\nWifiModuleAddress=127.0.0.1\n") {}
};

// The markers start empty, an empty file leaves them empty, and the shipped profile file loads
// without a message and also leaves them empty.
TEST_F(MetaMarkerSettings, ShippedUnset) {
  InstallationSettings s;
  EXPECT_TRUE(s.MetaStartMarker.empty());
  EXPECT_TRUE(s.MetaEndMarker.empty());
  EXPECT_TRUE(s.Load(Write("")).empty());
  EXPECT_TRUE(s.MetaStartMarker.empty());
  EXPECT_TRUE(s.MetaEndMarker.empty());
  // The shipped file leaves them unset too.
  InstallationSettings shipped;
  EXPECT_TRUE(shipped.Load(HELVION_SOURCE_DIR "/data/profile/Installation.ini").empty());
  EXPECT_TRUE(shipped.MetaStartMarker.empty());
  EXPECT_TRUE(shipped.MetaEndMarker.empty());
}

// An empty Start or End means that key is left out of the file. StartBytes and EndBytes are the
// markers expected after loading.
struct MarkerCase {
  const char* Name;
  const char* Start;
  const char* End;
  std::vector<uint8_t> StartBytes, EndBytes;
  std::vector<const char*> MessageKeys;  // each message names these keys, in order
};
// GoogleTest uses this to show a failing parameter by its name.
void PrintTo(const MarkerCase& c, std::ostream* o) { *o << c.Name; }


class MarkerValues : public MetaMarkerSettings, public ::testing::WithParamInterface<MarkerCase> {};

TEST_P(MarkerValues, ReadOrRefusedByName) {
  const MarkerCase& c = GetParam();
  std::string lines;
  // A key is written only when its text is not empty.
  if (*c.Start) lines += std::string("MetaStartMarker=") + c.Start + "\n";
  if (*c.End) lines += std::string("MetaEndMarker=") + c.End + "\n";
  InstallationSettings s;
  const std::vector<std::string> messages = s.Load(Write(lines));
  EXPECT_EQ(s.MetaStartMarker, c.StartBytes);
  EXPECT_EQ(s.MetaEndMarker, c.EndBytes);
  ASSERT_EQ(messages.size(), c.MessageKeys.size());
  // Each message only needs to contain its key, so the wording can change without breaking these
  // tests.
  for (size_t i = 0; i < messages.size(); ++i) EXPECT_NE(messages[i].find(c.MessageKeys[i]), std::string::npos) << messages[i];
}

// The seven bytes read from the 14-digit inputs below, two hex digits to a byte, in order.
const std::vector<uint8_t> kA = {0x4D, 0xE7, 0x21, 0x9A, 0x3C, 0x58, 0xB6};
const std::vector<uint8_t> kB = {0xB6, 0x2E, 0x71, 0xD4, 0x0F, 0x93, 0x6A};

// A marker is read only from exactly 14 hex digits; a 0x prefix and lower case are accepted. A bad
// marker stays empty and is named, while a good partner is still read. Equal markers leave both
// empty with one message naming both keys, and so do markers that agree in their first six bytes.
INSTANTIATE_TEST_SUITE_P(
    Values, MarkerValues,
    ::testing::Values(
        MarkerCase{"both", "4DE7219A3C58B6", "B62E71D40F936A", kA, kB, {}},
        MarkerCase{"prefixAndLowerCase", "0x4de7219a3c58b6", "b62e71d40f936a", kA, kB, {}},
        MarkerCase{"onlyStart", "4DE7219A3C58B6", "", kA, {}, {}},
        MarkerCase{"twelveDigits", "4DE7219A3C58", "B62E71D40F936A", {}, kB, {"MetaStartMarker"}},
        MarkerCase{"sixteenDigits", "4DE7219A3C58B6", "B62E71D40F936A00", kA, {}, {"MetaEndMarker"}},
        MarkerCase{"notHex", "4DE7219A3C58BZ", "B62E71D40F93-A", {}, {}, {"MetaStartMarker", "MetaEndMarker"}},
        MarkerCase{"equal", "4DE7219A3C58B6", "4DE7219A3C58B6", {}, {}, {"MetaStartMarker and MetaEndMarker"}},
        MarkerCase{"equalInSixBytes", "4DE7219A3C58B6", "4DE7219A3C5800", {}, {}, {"MetaStartMarker and MetaEndMarker"}}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
