#pragma once
// The Config page status groups on the real window against the test inverter: a logic-ID list in a
// base folder of the test's own, the five group panels shown, the WiFi module kept on 127.0.0.1.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "blocks/WindowSimFixture.h"
#include "common/InstallationSettings.h"
#include "profiles/CountryLists.h"
#include "vcl/ExtCtrls.h"

namespace polltest {

class ConfigStatusTest : public WindowSimTest {
 protected:
  void SetUp() override {
    savedAddress_ = Installation().WifiModuleAddress;
    Installation().WifiModuleAddress = "127.0.0.1";
    WindowSimTest::SetUp();
    F->BaseFolder = folder_.Path() + "/";
    // Line n names code n; lines 2 and 28 are the codes the inverter flags.
    std::string text;
    for (int i = 0; i < 40; ++i) text += "Code" + std::to_string(i) + "\r\n";
    text.replace(text.find("Code2\r\n"), 7, "Taiwan\r\n");
    text.replace(text.find("Code28\r\n"), 8, "Brazil\r\n");
    std::filesystem::create_directories(F->BaseFolder + "LogicCountry");
    std::ofstream(F->BaseFolder + "LogicCountry/LogicID.ZRV", std::ios::binary) << text;
  }
  void TearDown() override {
    WindowSimTest::TearDown();
    Installation().WifiModuleAddress = savedAddress_;
  }

  void ShowGroups() {
    for (const char* g : kGroups) {
      auto* p = F->Bind<vcl::TPanel>(g);
      p->Height = p->Tag;
      p->Visible = true;
    }
  }
  // The logic-country flags of codes 2 and 28 (bit 2 of word 0, bit 12 of word 1), or those given.
  void ServeMask(std::vector<uint16_t> words = {}) {
    if (words.empty()) {
      words.assign(LogicCountryMaskWords, 0);
      words[0] = 1 << 2;
      words[1] = 1 << 12;
    }
    SetWords(true, LogicCountryMaskRegister, words);
  }
  // Every register of the five blocks answered: country `code`, language, reclosure, ID, baud.
  void ServeSettings(uint16_t code) {
    SetWords(false, 48161, {code, 1});            // country, language German
    SetWords(false, 48153, {600, 6000});          // reclosure 600 s (seconds), 60 s (hundredths)
    SetWords(false, 48163, {7});                  // inverter ID
    SetWords(false, 33821, {3});                  // 19200
    SetWords(false, 33603, {1, 0});               // EPO1 open, EPO2 closed
    SetWords(true, 20991, {0x0101});              // derating: Others
    SetWords(true, 53297, {0, 0x8000, 0x0001, 0});  // internal F31, external F00
    Sim.SetCoil(1, 24648, true);                  // 3P3W
  }

  vcl::TColor Colour(const std::string& name) const { return F->Bind<vcl::TLabel>(name)->Font->Color.Get(); }
  bool Checked(const char* name) const { return F->Bind<vcl::TRadioButton>(name)->Checked.Get(); }
  int MaskReads() const {
    int n = 0;
    for (const WireRequest& r : Wire()) n += r.Function == 4 && r.Register == LogicCountryMaskRegister;
    return n;
  }

  static constexpr const char* kGroups[] = {"Group_DeratingRecords", "Group_FanFail", "Group_EPO", "Group_Country",
                                            "Group_AcTerminal"};

 private:
  apptest::TempFolder folder_;
  std::string savedAddress_;
};

}  // namespace polltest
