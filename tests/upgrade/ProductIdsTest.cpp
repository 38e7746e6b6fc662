// Which devices an image fits by product ID: over the bus every entry of the installation's table
// counts; over WiFi (and for BIN images) only an entry's ranges, and only for processors 8 and up.
#include <gtest/gtest.h>

#include "common/InstallationSettings.h"
#include "upgrade/ProductIds.h"

namespace {

class ProductIdRules : public ::testing::Test {
 protected:
  void SetUp() override {
    Installation() = InstallationSettings{};
    Installation().WifiModuleAddress = "127.0.0.1";
  }
  void TearDown() override { Installation() = InstallationSettings{}; }
};

TEST_F(ProductIdRules, SerialAndWifiRulesOverOneTable) {
  struct Case {
    const char* Name;
    uint32_t Image;
    int32_t Processor;
    uint32_t Device;
    bool Serial;  // ProductIdAccepted
    bool Wifi;    // ProductIdCompatibleTcp
  };
  const Case cases[] = {
      {"own product", 0x100, 1, 0x100, true, true},
      {"own product, processor 9", 0x100, 9, 0x100, true, true},
      {"a listed single ID: bus only", 0x100, 9, 0x101, true, false},
      {"another listed single ID", 0x100, 1, 0x104, true, false},
      {"not listed", 0x100, 9, 0x102, false, false},
      {"first of the first range, processor 8", 0x200, 8, 0x1000, true, true},
      {"last of the second range, processor 11", 0x200, 11, 0x2063, true, true},
      {"in a range, processor 7: bus only", 0x200, 7, 0x1050, true, false},
      {"just past a range", 0x200, 9, 0x1064, false, false},
      {"just before a range", 0x200, 9, 0x0FFF, false, false},
      {"an image not in the table", 0x300, 9, 0x100, false, false},
      {"an image not in the table, own product", 0x300, 9, 0x300, true, true},
  };
  for (int table = 0; table < 2; ++table) {
    if (table == 1)
      Installation().CompatibleProductIds = {{0x100, {0x101, 0x104}, {}},
                                             {0x200, {}, {{0x1000, 0x1063}, {0x2000, 0x2063}}}};
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.Name) + (table ? "" : " (table empty)"));
      const bool own = c.Image == c.Device;
      // Shipped empty, the table lets an image fit only its own product.
      EXPECT_EQ(ProductIdAccepted(c.Image, c.Device), table ? c.Serial : own);
      EXPECT_EQ(ProductIdCompatibleTcp(c.Image, c.Processor, c.Device), table ? c.Wifi : own);
    }
  }
}

}  // namespace
