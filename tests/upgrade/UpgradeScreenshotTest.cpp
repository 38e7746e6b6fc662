// The Upgrade page as the real Qt window shows it after an image was loaded: the meta values on
// screen beside their captions and the staged rows in Grid_HEX, kept as a picture under the build's
// artifacts folder.
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QLabel>
#include <QImage>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "UpgradeFixture.h"
#include "upgrade/DeviceDiscovery.h"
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

namespace {

// The device list after discovery over RS-485: five devices, three of them chosen, each chosen
// row with its tick and its status cell coloured; the texts centred in blue.
TEST_F(UpgradeScreenshot, DeviceListWithTicksAfterDiscovery) {
  Meta m;
  m.ProductId = 0x1234, m.Processor = 9, m.HwMajor = 1, m.HwMinor = 0, m.SwMajor = 1, m.SwMinor = 5;
  m.Baud = 9600, m.Program = 32, m.Delay = 100;
  const std::vector<uint8_t> image = imagetest::ImageWithMeta(m, 0x8000, 1024, 64, 5);
  imagetest::HexWriter w;
  w.Image(0x8000, image, 16);
  w.End();
  ASSERT_EQ(LoadHex(w.Text()), 0);

  struct Device {
    int Id, Mode, BootVersion;
    const char* Model;
    const char* Serial;
    VersionPair Sw;
  };
  const Device bus[] = {{2, 1, 2, "HV-10K", "HV10K2300000002", {1, 0}},
                        {3, 1, 3, "HV-10K", "HV10K2300000003", {1, 5}},
                        {5, 0, 3, "HV-15K", "HV15K2300000005", {1, 5}},
                        {7, 1, 2, "xxxxxxxxxx", "HV10K2300000007", {0, 0}},
                        {9, 1, 3, "HV-20K", "HV20K2300000009", {255, 0}}};
  upgradeTool& e = Engine();
  e.DevListed.fill(0);
  for (const Device& d : bus) {
    const size_t i = static_cast<size_t>(d.Id);
    e.DevListed[i] = static_cast<uint8_t>(d.Id);
    e.DevMode[i] = d.Mode;
    e.DevBootVersion[i] = d.BootVersion;
    e.DevProductId[i] = 0x1234;
    std::snprintf(e.DevModelName[i].data(), 11, "%s", d.Model);
    std::snprintf(e.DevSerial[i].data(), 17, "%s", d.Serial);
    e.DevHwVersion[i][9] = {1, 0};
    e.DevSwVersion[i][9] = d.Sw;
  }
  auto* dev = C<vcl::TStringGrid>("Grid_Dev");
  PreselectDevices(e, C<vcl::TRichEdit>("List_UpgradeEvent"));
  FillDeviceGrid(e, dev);
  dev->Invalidate();
  for (int i = 0; i < 3; ++i) vcl::Application->ProcessMessages();

  EXPECT_TRUE(Visible(dev));
  EXPECT_EQ(dev->RowCount.Get(), 6);
  auto* view = qobject_cast<QAbstractScrollArea*>(vcl::qt::QtPeer::Of(dev)->Widget());
  ASSERT_NE(view, nullptr);
  // What the window shows: the tick of a chosen row and its yellow status cell, grabbed from screen.
  const QImage shot = view->viewport()->grab().toImage();
  const vcl::TRect tick = dev->CellRect(1, e.DevGridRow[2]);
  const vcl::TRect status = dev->CellRect(10, e.DevGridRow[2]);
  const vcl::TRect zero = dev->CellRect(10, e.DevGridRow[7]);
  EXPECT_EQ(shot.pixelColor(tick.Left + 3, tick.Top + 2), QColor(128, 128, 128));
  EXPECT_EQ(shot.pixelColor(status.Left + 2, status.Top + 2), QColor(255, 255, 0));
  EXPECT_EQ(shot.pixelColor(zero.Left + 2, zero.Top + 2), QColor(255, 0, 0));

  const std::filesystem::path dir = HELVION_BINARY_DIR "/artifacts";
  std::filesystem::create_directories(dir);
  const std::filesystem::path file = dir / "upgrade-page-devices.png";
  std::filesystem::remove(file);
  ASSERT_TRUE(vcl::qt::QtRuntime::SaveScreenshot(F, file.string()));
  EXPECT_GT(std::filesystem::file_size(file), 1000u);
}

}  // namespace
