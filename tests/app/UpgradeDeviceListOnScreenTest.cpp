// The device list of the Upgrade page in the real Qt window: a bus of bootloader devices on a pty
// found by loading an image, then the mouse double-clicking cells of Grid_Dev as Qt delivers it.
// A double click on a device's tick cell toggles that device, on screen too; one on another
// column toggles nothing.
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "ScreenshotSupport.h"
#include "app/FormMain.h"
#include "sim/BootloaderHandler.h"
#include "upgrade/DeviceDiscovery.h"
#include "upgrade/ImageWriter.h"
#include "vcl/Buttons.h"
#include "vcl/Grids.h"

namespace {

constexpr uint32_t kProduct = 0x1234;
constexpr uint32_t kBase = 0x8000;

class UpgradeDeviceListOnScreen : public polltest::WindowSimTest {
 protected:
  static inline std::unique_ptr<vcl::qt::QtRuntime> Qt;
  static void SetUpTestSuite() { Qt = screenshot::StartQt(); }
  static void TearDownTestSuite() { Qt.reset(); }

  sim::BootloaderHandler* Boot = nullptr;
  apptest::TempFolder Files;

  void AfterPtyOpen() override {
    auto handler = std::make_unique<sim::BootloaderHandler>(Path);
    Boot = handler.get();
    Sim.AddHandler(std::move(handler));
  }
  void SetUp() override {
    Installation() = InstallationSettings{};
    Installation().WifiModuleAddress = "127.0.0.1";
    Installation().MetaStartMarker = sim::kMetaStartMarker;
    Installation().MetaEndMarker = sim::kMetaEndMarker;
    polltest::WindowSimTest::SetUp();
    UpgradeEngine->ImageInfo = HexInfo{};
    F->Show();
    F->WindowState = vcl::wsNormal;
    F->Width = 1120;
    F->Height = 780;
    vcl::Application->ProcessMessages();
    Dialogs.ClearRecords();  // showing reports the state file this test has no use for
  }
  void TearDown() override {
    polltest::WindowSimTest::TearDown();
    Installation() = InstallationSettings{};
  }

  vcl::TStringGrid* Dev() const { return F->Bind<vcl::TStringGrid>("Grid_Dev"); }
  bool Selected(int id) const { return UpgradeEngine->DevSelected[static_cast<size_t>(id)] == 1; }
  int RowOf(int id) const { return UpgradeEngine->DevGridRow[static_cast<size_t>(id)]; }
  QAbstractScrollArea* View() const {
    vcl::qt::QtPeer* p = vcl::qt::QtPeer::Of(Dev());
    return p ? qobject_cast<QAbstractScrollArea*>(p->Widget()) : nullptr;
  }

  // Devices 2, 3 (up to date), 5 (in its bootloader) and 7 (without firmware) on the bus.
  void AddBus() {
    struct Device {
      uint8_t Id;
      const char* Text;
      std::pair<int, int> Software;
    };
    const Device bus[] = {{2, "2:2", {1, 0}}, {3, "3:3", {1, 5}}, {5, "5:3:boot", {1, 5}}, {7, "7:2", {0, 0}}};
    for (const Device& b : bus) {
      sim::BootDevice d;
      ASSERT_TRUE(sim::ParseBootDevice(b.Text, 9600, d));
      d.ProductId = kProduct;
      d.Software = {{9, b.Software}};
      sim::AddBootDevice(Sim, *Boot, d);
    }
  }
  // An image 1.05 for processor 9, hardware 1.00, chosen in the load dialog.
  void LoadImage() {
    imagetest::Meta m;
    m.ProductId = kProduct;
    m.Processor = 9;
    m.HwMajor = 1;
    m.HwMinor = 0;
    m.SwMajor = 1;
    m.SwMinor = 5;
    m.Baud = 9600;
    m.Program = 32;
    const std::vector<uint8_t> image = imagetest::ImageWithMeta(m, kBase, 512, 32, 7);
    imagetest::HexWriter w;
    w.Image(kBase, image, 16);
    w.End();
    const std::string path = Files.Path() + "/fw.hex";
    std::ofstream(path, std::ios::binary) << w.Text();
    Dialogs.PushText(path);
    F->Bind<vcl::TBitBtn>("Btn_LoadHEX")->UserClick();
  }
  // The mouse double-clicks the middle of a cell: press, release, double click, release.
  void DoubleClickCell(int col, int row) {
    QWidget* vp = View()->viewport();
    const vcl::TRect r = Dev()->CellRect(col, row);
    const QPointF c((r.Left + r.Right) / 2.0, (r.Top + r.Bottom) / 2.0);
    const QPointF g = vp->mapToGlobal(c);
    for (auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                      QEvent::MouseButtonRelease}) {
      const bool down = type != QEvent::MouseButtonRelease;
      QMouseEvent e(type, c, g, Qt::LeftButton, down ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
      QApplication::sendEvent(vp, &e);
    }
  }
  // The tick cell of the device's row as the window shows it: its frame's pixel is grey when chosen.
  bool TickShown(int id) {
    vcl::Application->ProcessMessages();
    const QImage shot = View()->viewport()->grab().toImage();
    const vcl::TRect tick = Dev()->CellRect(1, RowOf(id));
    return shot.pixelColor(tick.Left + 3, tick.Top + 2) == QColor(128, 128, 128);
  }
};

TEST_F(UpgradeDeviceListOnScreen, DoubleClickingATickCellTogglesItsDevice) {
  AddBus();
  ReadyToOpen();
  F->Edit_StartID->Text = "1";
  F->Edit_EndID->Text = "10";
  polltest::PostWhen([this] { return F->PollCycleRunning == 1; },
                     [this] { F->Bind<vcl::TImage>("Image_Firmware")->UserClick(); });
  F->Bind<vcl::TSpeedButton>("OpenPort")->Click();
  ASSERT_EQ(F->ServicePageActive, 1);
  LoadImage();
  ASSERT_TRUE(Dialogs.Messages().empty()) << Dialogs.Messages().front();
  vcl::Application->ProcessMessages();
  ASSERT_NE(View(), nullptr);
  ASSERT_TRUE(View()->isVisible());
  for (int id : {2, 3, 5, 7}) ASSERT_GT(RowOf(id), 0) << id;
  // Older than the image, in its bootloader or without firmware: chosen; up to date: not.
  ASSERT_TRUE(Selected(2));
  ASSERT_FALSE(Selected(3));
  ASSERT_TRUE(Selected(5));
  ASSERT_TRUE(Selected(7));

  struct Case {
    const char* What;
    int Col, Id;
    bool Pump;  // window messages run before the clicks, as when the user pauses
    std::vector<bool> After;  // selection of 2, 3, 5, 7
  };
  const Case cases[] = {
      {"tick of 3 chosen", 1, 3, true, {true, true, true, true}},
      {"tick of 3 again: back", 1, 3, true, {true, false, true, true}},
      {"model name of 5: nothing", 5, 5, true, {true, false, true, true}},
      {"tick of 5 right after: off", 1, 5, false, {true, false, false, true}},
      {"tick of 7 right after: off", 1, 7, false, {true, false, false, false}},
      {"tick of 7 again: back", 1, 7, false, {true, false, false, true}},
      {"serial number of 2 right after: nothing", 6, 2, false, {true, false, false, true}},
  };
  const int ids[] = {2, 3, 5, 7};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    if (c.Pump) vcl::Application->ProcessMessages();
    DoubleClickCell(c.Col, RowOf(c.Id));
    EXPECT_EQ(Dev()->Col.Get(), c.Col);
    EXPECT_EQ(Dev()->Row.Get(), RowOf(c.Id));
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(Selected(ids[i]), c.After[i]) << ids[i];
  }
  // What the window shows follows the selection.
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(TickShown(ids[i]), cases[std::size(cases) - 1].After[i]) << ids[i];
  EXPECT_TRUE(Dialogs.Messages().empty());
}

}  // namespace
