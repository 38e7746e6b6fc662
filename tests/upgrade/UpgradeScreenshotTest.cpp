// The Upgrade page as the real Qt window shows it after an image was loaded: the meta values on
// screen beside their captions and the staged rows in Grid_HEX, kept as a picture under the build's
// artifacts folder.
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QLabel>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "UpgradeFixture.h"
#include "vcl/qt/QtBackend.h"
#include "vcl/qt/QtRuntime.h"

namespace {

using imagetest::Meta;

class UpgradeScreenshot : public upgradetest::UpgradeWindowTest {
 protected:
  static inline std::unique_ptr<vcl::qt::QtRuntime> Qt;

  static void SetUpTestSuite() {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static int argc = 1;
    static char name[] = "test_upgrade";
    static char* argv[] = {name, nullptr};
    Qt = std::make_unique<vcl::qt::QtRuntime>(argc, argv);
  }
  // The rest of the upgrade tests run without a window system.
  static void TearDownTestSuite() { Qt.reset(); }

  void SetUp() override {
    UpgradeWindowTest::SetUp();
    F->Show();
    // At the window's design size, with the Upgrade page the only page, as opening it leaves it.
    F->WindowState = vcl::wsNormal;
    F->Width = 1120;
    F->Height = 780;
    F->Tab_Firmware->TabVisible = true;
    F->PageControl->ActivePage = F->Tab_Firmware;
    vcl::Application->ProcessMessages();
  }

  std::string Shows(const char* name) const {
    vcl::qt::QtPeer* p = vcl::qt::QtPeer::Of(F->Bind<vcl::TLabel>(name));
    auto* label = p ? qobject_cast<QLabel*>(p->Widget()) : nullptr;
    return label && label->isVisible() ? label->text().toStdString() : "<not shown>";
  }
  bool Visible(const vcl::TControl* c) const {
    vcl::qt::QtPeer* p = vcl::qt::QtPeer::Of(c);
    return p && p->Widget() && p->Widget()->isVisible();
  }
};

TEST_F(UpgradeScreenshot, MetaValuesAndStagedRowsAfterAHexLoad) {
  EXPECT_EQ(Shows("L_METAVERSION"), "");
  Meta m;
  m.MetaMajor = 1, m.MetaMinor = 3, m.ProductId = 0x00012345, m.Processor = 2, m.HwMajor = 1, m.HwMinor = 1;
  m.SwMajor = 3, m.SwMinor = 12, m.Baud = 19200, m.Program = 32, m.Delay = 200, m.Checksum = 0x5AA5;
  const std::vector<uint8_t> image = imagetest::ImageWithMeta(m, 0x00020000, 4096, 64, 99);
  imagetest::HexWriter w;
  w.Image(0x00020000, image, 16);
  w.End();
  ASSERT_EQ(LoadHex(w.Text()), 0);
  for (int i = 0; i < 3; ++i) vcl::Application->ProcessMessages();

  const std::pair<const char*, const char*> shown[] = {
      {"L_METAVERSION", "1.03"},    {"L_PRODUCTID", "74565"},      {"L_PROCESSOR", "2"},
      {"L_HVERSION", "1.01"},       {"L_SVERSION", "3.12"},        {"L_STARTADDR", "0x00020000"},
      {"L_STOPADDR", "0x00021000"}, {"L_ERASESIZE", "0"},          {"L_FILLVALUE", "0xFF"},
      {"L_CHECKSUM", "0x5AA5"},     {"L_BAUDRATE", "19200"},       {"L_PROGRAMSIZE", "32"}};
  for (const auto& [name, text] : shown) EXPECT_EQ(Shows(name), text) << name;
  EXPECT_TRUE(Visible(Grid()));
  EXPECT_EQ(Cell(1, 1), "00020000");
  EXPECT_EQ(Grid()->RowCount.Get(), 4096 / 32 + 2);

  const std::filesystem::path dir = HELVION_BINARY_DIR "/artifacts";
  std::filesystem::create_directories(dir);
  const std::filesystem::path file = dir / "upgrade-page.png";
  std::filesystem::remove(file);
  ASSERT_TRUE(vcl::qt::QtRuntime::SaveScreenshot(F, file.string()));
  EXPECT_GT(std::filesystem::file_size(file), 1000u);
}

}  // namespace
