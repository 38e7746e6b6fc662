// The identification blocks on the real window against the test inverter.
#include <gtest/gtest.h>

#include "blocks/Identification.h"
#include "blocks/WindowSimFixture.h"
#include "vcl/Graphics.h"

namespace {

using polltest::IdentificationWords;
using polltest::PostWhen;
using polltest::WireRequest;

// Each test starts with the link open, the version group shown and the date codes switched on.
class Identification : public polltest::WindowSimTest {
 protected:
  void SetUp() override {
    WindowSimTest::SetUp();
    OpenLinkDirect();
    F->Group_Version->Visible = true;
    F->VersionShowDateCode = 1;
  }
  // Only the type and protocol words vary per test; the rest is one fixed identity. The protocol
  // word is at 802 and the 33-word identification window at 40963, read as input registers. A
  // 16-character model sits at 44032, the type at 25338, and the radio module word 0x0102 at
  // 60673.
  void GiveIdentity(uint16_t type = 0x3107, uint16_t protocol = 0) {
    SetWords(false, 802, {protocol});
    SetWords(true, 40963, IdentificationWords());
    SetWords(false, 44032, TextWords("HV-10K-3PH-ABCDE", 8));
    SetWords(false, 25338, {type});
    SetWords(false, 60673, {0x0102});
  }
  // Passes the window's own StopRequested as the block's second argument, where the other blocks'
  // tests pass 0.
  int Run() { return ReadVersion(F->Context, F->StopRequested); }
};

TEST_F(Identification, FullIdentityFillsLabelsStateAndPanels) {
  GiveIdentity();
  ASSERT_EQ(Run(), 0);
  // The five reads go in this order. The serial-number read at 24832 is added only for type
  // 0x1107, as SwappedSerialOfType1107 shows.
  EXPECT_EQ(Wire(), (std::vector<WireRequest>{
                        {1, 3, 802, 1}, {1, 4, 40963, 33}, {1, 3, 44032, 8}, {1, 3, 25338, 1}, {1, 3, 60673, 1}}));
  EXPECT_EQ(Panel(2), "Version...");
  EXPECT_EQ(Caption("Label_Display_Rev"), "V2.05");
  EXPECT_EQ(Caption("Label_COMM_Date"), "Y15W07");
  EXPECT_EQ(Caption("Label_DSP_Rev"), "V3.16");
  EXPECT_EQ(Caption("Label_DSP_Date"), "Y16W01");
  EXPECT_EQ(Caption("Label_Redundant_Rev"), "V1.123");
  EXPECT_EQ(Caption("Label_RED_Date"), "Y17W02");
  EXPECT_EQ(Caption("Label_ARC_Rev"), ".");
  EXPECT_FALSE(Shown("Label482"));
  EXPECT_EQ(Caption("Label_SCM_Rev"), "V254.00");
  EXPECT_TRUE(Shown("Label486"));
  EXPECT_EQ(Caption("Label_ZantorSN"), "AB12");
  EXPECT_EQ(F->Bind<vcl::TLabel>("Label_ZantorSN")->Font->Color.Get(), vcl::clBlue);
  EXPECT_EQ(Caption("Label_ZantorSN1"), "AB12");
  // The model text is cut to its first 13 characters: "HV-10K-3PH-ABCDE" shows as "HV-10K-3PH-AB".
  EXPECT_EQ(Caption("Label_ModelName"), "HV-10K-3PH-AB");
  EXPECT_EQ(Caption("Label_ModelName2"), "HV-10K-3PH-AB");
  // 0x0102 from 60673 gives major 1 and minor 02.
  EXPECT_EQ(Caption("Label_Sub1G_Rev"), "V1.02");
  EXPECT_TRUE(Shown("Label783"));
  EXPECT_EQ(Caption("Label_InvProtocol"), "Zantor");
  EXPECT_EQ(F->StringTotal, 12);
  EXPECT_EQ(F->PhaseCount, 3);
  EXPECT_EQ(F->SignedValues, 1);
  EXPECT_EQ(Panel(6), "Idc:10 ; P:100 ; E:100 ; Iac:1 ; V:100 ; EL:100");
  // The type code is shown as four hex digits.
  EXPECT_EQ(Panel(7), "Type:0x3107");
}

TEST_F(Identification, ProtocolIndicator) {
  struct Case {
    uint16_t protocol;
    const char* caption;
    const char* thisSunSpec;
    bool zantorSun;
  };
  const Case cases[] = {{0, "Zantor", "", true}, {5, "SunSpec", "SunSpec", false}, {7, "???", "kept", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.protocol);
    GiveIdentity(0x3107, c.protocol);
    F->Bind<vcl::TLabel>("Label_ThisSunSpec")->Caption = "kept";
    // Black is set first, so the green checked below must come from this run, for listed and
    // unlisted protocols alike.
    F->Bind<vcl::TLabel>("Label_InvProtocol")->Font->Color = vcl::clBlack;
    ASSERT_EQ(Run(), 0);
    EXPECT_EQ(Caption("Label_InvProtocol"), c.caption);
    EXPECT_EQ(Caption("Label_ThisSunSpec"), c.thisSunSpec);
    EXPECT_EQ(Shown("Image_ZantorSun"), c.zantorSun);
    EXPECT_EQ(Shown("Image_SunZantor"), !c.zantorSun);
    EXPECT_EQ(F->Bind<vcl::TLabel>("Label_InvProtocol")->Font->Color.Get(), vcl::clGreen);
  }
}

TEST_F(Identification, DateCodesHiddenButWritten) {
  GiveIdentity();
  // With date codes off, the three date labels and three more captions are hidden, yet the date
  // text is still written.
  F->VersionShowDateCode = 0;
  ASSERT_EQ(Run(), 0);
  for (const char* n : {"Label_COMM_Date", "Label_DSP_Date", "Label_RED_Date", "Label1022", "Label1023", "Label1024"})
    EXPECT_FALSE(Shown(n)) << n;
  EXPECT_EQ(Caption("Label_DSP_Date"), "Y16W01");
}

TEST_F(Identification, ScaleFactorSources) {
  // The profile's factors win while ScaleFactorWork is set.
  GiveIdentity();
  // While ScaleFactorWork is 1, panel 6 shows the six profile factors, 1 to 6, in order.
  F->ScaleFactorWork = 1;
  F->ProfileScaleIdc = 1;
  F->ProfileScalePower = 2;
  F->ProfileScaleEnergy = 3;
  F->ProfileScaleIac = 4;
  F->ProfileScaleVoltage = 5;
  F->ProfileScaleEnergyLog = 6;
  ASSERT_EQ(Run(), 0);
  EXPECT_EQ(Panel(6), "Idc:1 ; P:2 ; E:3 ; Iac:4 ; V:5 ; EL:6");

  // A scale word of 0 on a single-phase model gives the defaults with energy factor 1.
  F->ScaleFactorWork = 0;
  // With ScaleFactorWork back at 0, these words give defaults that differ from the first test's:
  // Idc 100 against 10, P 1 against 100, V 10 against 100.
  auto words = IdentificationWords(0);
  words[24] = 1;
  SetWords(true, 40963, words);
  ASSERT_EQ(Run(), 0);
  EXPECT_EQ(Panel(6), "Idc:100 ; P:1 ; E:1 ; Iac:100 ; V:10 ; EL:1");
}

TEST_F(Identification, SwappedSerialOfType1107) {
  // Type 0x1107 adds a sixth request, the 7-word read at 24832, sent as the fifth. Its serial
  // comes from that read, and SignedValues ends at 0 for this type.
  GiveIdentity(0x1107);
  // Bytes A x 1 B 3 2 ...: the first alone, the pairs after it swapped.
  SetWords(false, 24832, TextWords("Ax1B32547698BA", 7));
  ASSERT_EQ(Run(), 0);
  const auto wire = Wire();
  ASSERT_EQ(wire.size(), 6u);
  EXPECT_EQ(wire[4], (WireRequest{1, 3, 24832, 7}));
  // The lower-case x is gone, leaving only capitals and digits, as the serial filter gives.
  EXPECT_EQ(Caption("Label_ZantorSN"), "AB123456789AB");
  EXPECT_EQ(F->SignedValues, 0);
  EXPECT_EQ(Panel(7), "Type:0x1107");
}

TEST_F(Identification, InvalidRepliesKeepOrClearWhatThePartSays) {
  GiveIdentity();
  ASSERT_EQ(Run(), 0);
  Sim.ClearRequests();

  // Only the protocol register is left: every other read gets an exception reply.
  Sim.RemoveUnit(1);
  Sim.AddUnit(1, true);
  SetWords(false, 802, {5});
  F->Bind<vcl::TLabel>("Label_ARC_Rev")->Caption = "kept";
  ASSERT_EQ(Run(), 0);
  // All five requests still go out. The protocol is decoded, and the other parts either keep or
  // clear their labels: the serial labels are cleared, the model, string total and panel 6 are
  // kept, and the type shows as 0x0000.
  EXPECT_EQ(Sim.RequestCount(), 5u);
  EXPECT_EQ(Caption("Label_InvProtocol"), "SunSpec");
  EXPECT_EQ(Caption("Label_ARC_Rev"), "kept");
  EXPECT_EQ(Caption("Label_ZantorSN"), "");
  EXPECT_EQ(Caption("Label_ZantorSN1"), "");
  EXPECT_EQ(Caption("Label_ModelName"), "HV-10K-3PH-AB");
  EXPECT_EQ(F->StringTotal, 12);
  EXPECT_EQ(F->SignedValues, 0);
  EXPECT_EQ(Caption("Label_Sub1G_Rev"), ".");
  EXPECT_FALSE(Shown("Label783"));
  EXPECT_EQ(Panel(6), "Idc:10 ; P:100 ; E:100 ; Iac:1 ; V:100 ; EL:100");
  EXPECT_EQ(Panel(7), "Type:0x0000");
}

TEST_F(Identification, LineLostBetweenStepsKeepsWhatLaterStepsWrite) {
  struct Case {
    const char* what;
    int32_t answered;  // requests answered before the line goes
    const char* serial;
    const char* panel6;
    const char* panel7;
  };
  const char* oldPanel6 = "Idc:10 ; P:100 ; E:100 ; Iac:1 ; V:100 ; EL:100";
  const Case cases[] = {
      {"before the identification window", 1, "AB12", oldPanel6, "Type:0x3107"},
      // The window is decoded, but the serial labels and the panels come later.
      {"before the type code", 3, "AB12", oldPanel6, "Type:0x3107"},
      // The serial labels are written after the type code; the panels after the radio module.
      {"before the radio module", 4, "ZQ12", oldPanel6, "Type:0x3107"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GiveIdentity();
    ASSERT_EQ(Run(), 0);
    ASSERT_EQ(Caption("Label_ZantorSN"), "AB12");
    ASSERT_EQ(Panel(7), "Type:0x3107");
    // The next pass would show another identity, but the line goes after some of its replies.
    auto words = IdentificationWords(0);
    // Word 12 carries the first two serial bytes, high byte first, so "AB12" becomes "ZQ12" once
    // the window is decoded.
    words[12] = ('Z' << 8) | 'Q';
    SetWords(true, 40963, words);
    SetWords(false, 25338, {0x2107});
    const int32_t sent = F->Link.TxCount;
    // The port closes once `answered` more requests have gone out and the last reply was good, so
    // the next request finds no line.
    PostWhen([&] { return F->Link.TxCount >= sent + c.answered && F->Link.ReplyOk == 1; },
             [&] { F->Link.SerialPort.Close(); });
    EXPECT_EQ(Run(), 1);
    // Exactly `answered` requests went out in this pass: nothing is sent after the loss.
    EXPECT_EQ(F->Link.TxCount, sent + c.answered);
    EXPECT_EQ(Caption("Label_ZantorSN"), c.serial);
    EXPECT_EQ(Caption("Label_ZantorSN1"), c.serial);
    EXPECT_EQ(Panel(6), c.panel6);
    EXPECT_EQ(Panel(7), c.panel7);
    // Reopens the link for the next row.
    OpenLinkDirect();
  }
}

// With both gates hidden, neither block sends a request and panel 7 is never written.
TEST_F(Identification, HiddenGateSendsNothing) {
  GiveIdentity();
  F->Group_Version->Visible = false;
  F->Group_CS_WriteSN->Visible = false;
  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(ReadCS_WriteSN(F->Context, 0), 0);
  EXPECT_EQ(Sim.RequestCount(), 0u);
  EXPECT_EQ(Panel(7), "");
}

TEST_F(Identification, WriteSnPanelShowsSerialAndModel) {
  GiveIdentity(0x1107);
  F->Group_CS_WriteSN->Visible = true;
  ASSERT_EQ(ReadCS_WriteSN(F->Context, 0), 0);
  // Two reads: 7 input words at 40975 for the serial, then the model.
  EXPECT_EQ(Wire(), (std::vector<WireRequest>{{1, 4, 40975, 7}, {1, 3, 44032, 8}}));
  EXPECT_EQ(Panel(2), "Write SN...");
  EXPECT_EQ(Caption("Label_CS_ReadSN"), "AB12");
  EXPECT_EQ(Caption("Label_CS_ReadMN"), "HV-10K-3PH-AB");
  EXPECT_EQ(F->Bind<vcl::TLabel>("Label_CS_ReadMN")->Font->Color.Get(), vcl::clBlue);
}

TEST(IdentificationText, RevisionDateAndSerialForms) {
  // 0x0205 gives V2.05 and 0x027B gives V2.123, so the high byte is shown as is and the low byte
  // in decimal with at least two digits. 0x0F07 gives Y15W07. The serial keeps A, B, 1, 2, ':' and
  // '@'. It drops '-', the space, lower case, the zero byte, '[' and 0x80, and the zero byte does
  // not end the scan.
  EXPECT_EQ(RevisionText(0x0205), "V2.05");
  EXPECT_EQ(RevisionText(0x027B), "V2.123");
  EXPECT_EQ(DateCodeText(0x0F07), "Y15W07");
  const uint8_t serial[] = {'A', 'B', '-', '1', '2', ' ', 'c', 0, ':', '@', '[', 0x80};
  EXPECT_EQ(FilteredSerial(serial, sizeof serial), "AB12:@");
}

}  // namespace
