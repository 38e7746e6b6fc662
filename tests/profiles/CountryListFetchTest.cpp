// The logic-country fetch over the real link against the test inverter.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProfilesFixture.h"
#include "blocks/LogicCountryFetch.h"
#include "blocks/WindowSimFixture.h"
#include "link/Modbus.h"

namespace {

class CountryListFetch : public polltest::WindowSimTest {
 protected:
  void SetUp() override {
    polltest::WindowSimTest::SetUp();
    // The trailing slash matters because file paths are built by appending to BaseFolder.
    F->BaseFolder = folder_.Path() + "/";
    // The auto-ID page's country step, where the form files do not hold it yet.
    autoId = dynamic_cast<vcl::TComboBox*>(F->FindComponent("Combo_AutoID_SetCountry"));
    // Creates the auto-ID combo, owned by F, when the form does not already have one, so both
    // combos can always be checked.
    if (!autoId) {
      autoId = new vcl::TComboBox(F);
      autoId->Name = "Combo_AutoID_SetCountry";
    }
    country = F->Bind<vcl::TComboBox>("Combo_Country");
    std::string text;
    for (int i = 0; i < 40; ++i) text += "Code" + std::to_string(i) + "\r\n";
    text.replace(text.find("Code2\r\n"), 7, "Taiwan\r\n");
    text.replace(text.find("Code28\r\n"), 8, "Brazil\r\n");
    proftest::WriteFile(F->BaseFolder + "LogicCountry/LogicID.ZRV", text);
  }
  static std::vector<std::string> ItemsOf(const vcl::TComboBox* c) {
    std::vector<std::string> out;
    for (int i = 0; i < c->Items->Count(); ++i) out.push_back((*c->Items)[i]);
    return out;
  }
  // The mask with only flags 2 and 28: bit 2 of word 0, bit 12 of word 1.
  void ServeMask(uint8_t unit = 1) {
    // 20 words of 16 flags each cover the 320 flags checked below; flag n sits at word n/16, bit
    // n%16.
    std::vector<uint16_t> words(20, 0);
    words[0] = 1 << 2;
    words[1] = 1 << 12;
    SetWords(true, LogicCountryMaskRegister, words, unit);
  }

  apptest::TempFolder folder_;
  vcl::TComboBox* autoId = nullptr;
  vcl::TComboBox* country = nullptr;
};

TEST_F(CountryListFetch, MaskWithFlags2And28OffersTheirNames) {
  ServeMask();
  OpenLinkDirect();
  // With 0, the wire shows only the mask read and no probe.
  ASSERT_EQ(FetchLogicCountryList(F->Context, 0), 0);
  // Items are grouped by first character, so Brazil comes before Taiwan, and the codes follow that
  // same item order.
  const std::vector<std::string> names = {"Brazil\n", "Taiwan\n"};
  EXPECT_EQ(ItemsOf(country), names);
  EXPECT_EQ(ItemsOf(autoId), names);
  EXPECT_EQ(F->LogicCountryCodes[0], 28);
  EXPECT_EQ(F->LogicCountryCodes[1], 2);
  for (int n = 0; n < 320; ++n) EXPECT_EQ(F->LogicCountryFlags[n], n == 2 || n == 28 ? 1 : 0) << n;
  // Unit 1, function 4, register 41269, 20 words: the single mask read.
  EXPECT_EQ(Wire(), (std::vector<polltest::WireRequest>{{1, 4, 41269, 20}}));
}

TEST_F(CountryListFetch, ProbeChoosesTheFirstReadyId) {
  Sim.AddUnit(7, true);
  Sim.AddUnit(9, true);
  // Unit 7 answers 0x4000 and counts as not ready; unit 9 answers 1.
  SetWords(false, LogicCountryProbeRegister, {0x4000}, 7);  // 7 is not ready
  SetWords(false, LogicCountryProbeRegister, {0x0001}, 9);
  ServeMask(9);
  OpenLinkDirect();
  // All 32 targets are cleared first, so only 7, 9 and then 1 are candidates.
  for (int i = 0; i < 32; ++i) F->Link.AutoIdTarget[i] = 0;
  F->Link.AutoIdTarget[0] = 7;
  F->Link.AutoIdTarget[1] = 9;
  F->Link.AutoIdTarget[2] = 1;
  ASSERT_EQ(FetchLogicCountryList(F->Context, 1), 0);
  EXPECT_EQ(F->Link.CurrentSlaveId, 9);
  // Probing stops at unit 9, so unit 1 is never asked, and the mask is read from unit 9.
  EXPECT_EQ(Wire(), (std::vector<polltest::WireRequest>{
                        {7, 3, 25338, 1}, {9, 3, 25338, 1}, {9, 4, 41269, 20}}));
  EXPECT_EQ(ItemsOf(country), (std::vector<std::string>{"Brazil\n", "Taiwan\n"}));
}

TEST_F(CountryListFetch, MaskReadFailingFiveTimesChangesNothing) {
  ServeMask();
  OpenLinkDirect();
  ASSERT_EQ(FetchLogicCountryList(F->Context, 0), 0);
  const auto before = ItemsOf(country);

  // Five silent replies make the fetch fail; the all-ones mask served afterwards would change
  // every list if any read got through.
  Sim.PushFault(sim::Fault::Of(sim::FaultKind::Silence).Repeat(5));
  std::vector<uint16_t> all(20, 0xFFFF);
  SetWords(true, LogicCountryMaskRegister, all);
  const auto flags = F->LogicCountryFlags;
  EXPECT_EQ(FetchLogicCountryList(F->Context, 0), 1);
  EXPECT_EQ(ItemsOf(country), before);
  EXPECT_EQ(ItemsOf(autoId), before);
  EXPECT_EQ(F->LogicCountryFlags, flags);
  int maskReads = 0;
  for (const auto& r : Wire()) maskReads += r.Function == 4;
  // One read from the first fetch plus five attempts by the failing one.
  EXPECT_EQ(maskReads, 1 + 5);

  // An exception reply is no valid mask either.
  Sim.PushFault(sim::Fault::Of(sim::FaultKind::Exception, 2).Repeat(5));
  EXPECT_EQ(FetchLogicCountryList(F->Context, 0), 1);
  EXPECT_EQ(ItemsOf(country), before);
}

}  // namespace
