// The model rating and AC coupling blocks on the real window against the test inverter: the rating
// codes and one outside the list, the inverted DC source coil, the test-mode bits, the storage
// ratings, the exact value of the protection mode, and what invalid replies and a lost line leave.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "blocks/CtrlReadBackFixture.h"
#include "blocks/RatingAcCoupling.h"
#include "blocks/RprOvgr.h"

namespace {

using ctrltest::Regs;
using polltest::PostWhen;
using polltest::WireRequest;

// The five labels ReadAcCouplingTest fills, in the order its reads reach them: the coil gives the
// DC mode, one register gives both test-mode labels, then come the storage rating and the
// protection mode. LostLineEndsTheBlock relies on this order when it treats every label after the
// first as untouched.
const std::vector<std::string> kAcLabels = {"Label_AcCoupling_DcMode", "Label_AcCoupling_C87152TestMode",
                                            "Label_AcCoupling_ReleasePermanentFault", "Label_JapanPowerRating",
                                            "Label_ExtCommProtectMode"};
// One AC coupling pass as unit, function, register and word count: a function 1 read of the coil,
// then three one-word function 3 reads. The invalid-reply test expects all four, even when one of
// them fails.
const std::vector<WireRequest> kAcPass = {{1, 1, 24594, 1}, {1, 3, 25675, 1}, {1, 3, 33597, 1}, {1, 3, 25412, 1}};

class RatingAcCouplingBlock : public ctrltest::CtrlReadBack {
 protected:
  void SetUp() override {
    CtrlReadBack::SetUp();
    // A baseline where every label has a listed value. 0x04D9 gives the 140 kVA rating, coil 0
    // gives DC mode ON, 0x8800 sets both test bits, 30210 is the 5.1 kW storage rating and 1 turns
    // protection on. The tests that expect every label shown rely on these values.
    Give({{'h', 24858, {0x04D9}}, {'c', 24594, {0}}, {'h', 25675, {0x8800}}, {'h', 33597, {30210}}, {'h', 25412, {1}}});
    // The link is opened here so the blocks can be called directly; the pass test closes it again
    // so that the open button can open it.
    OpenLinkDirect();
  }
};

// Each row changes one register on top of the baseline and checks one label. The two labels fed by
// 25675 therefore take one row each for the same word.
TEST_F(RatingAcCouplingBlock, DecodingsWithTheirEdgeValues) {
  struct Case {
    const char* What;
    PassBlock Block;
    const char* Gate;
    Regs Set;
    const char* Label;
    const char* Text;  // "kept": the label keeps its text
  };
  const Case cases[] = {
      {"140 kVA", &ReadMaxApparentPowerN270KQ, "Group_MaxApparentPowerN270KQ", {'h', 24858, {0x04D9}},
       "Label_MaxApparentPowerN270KQ", "125KW/140KVA/135.0A"},
      {"132 kVA", &ReadMaxApparentPowerN270KQ, "Group_MaxApparentPowerN270KQ", {'h', 24858, {0x04DA}},
       "Label_MaxApparentPowerN270KQ", "125KW/132KVA/127.5A"},
      {"125 kVA", &ReadMaxApparentPowerN270KQ, "Group_MaxApparentPowerN270KQ", {'h', 24858, {0x04DB}},
       "Label_MaxApparentPowerN270KQ", "125KW/125KVA/120.0A"},
      {"rating outside the list", &ReadMaxApparentPowerN270KQ, "Group_MaxApparentPowerN270KQ",
       {'h', 24858, {0x04DC}}, "Label_MaxApparentPowerN270KQ", "kept"},
      {"rating 0", &ReadMaxApparentPowerN270KQ, "Group_MaxApparentPowerN270KQ", {'h', 24858, {0}},
       "Label_MaxApparentPowerN270KQ", "kept"},
      {"coil clear is on", &ReadAcCouplingTest, "Group_AcCouplingTest", {'c', 24594, {0}}, "Label_AcCoupling_DcMode", "ON"},
      {"coil set is off", &ReadAcCouplingTest, "Group_AcCouplingTest", {'c', 24594, {1}}, "Label_AcCoupling_DcMode", "OFF"},
      {"both test bits", &ReadAcCouplingTest, "Group_AcCouplingTest", {'h', 25675, {0x8800}},
       "Label_AcCoupling_C87152TestMode", "ON"},
      {"both test bits, fault", &ReadAcCouplingTest, "Group_AcCouplingTest", {'h', 25675, {0x8800}},
       "Label_AcCoupling_ReleasePermanentFault", "ON"},
      {"bit 3 is not the test mode", &ReadAcCouplingTest, "Group_AcCouplingTest", {'h', 25675, {0x0008}},
       "Label_AcCoupling_C87152TestMode", "OFF"},
      {"bit 3, fault", &ReadAcCouplingTest, "Group_AcCouplingTest", {'h', 25675, {0x0008}},
       "Label_AcCoupling_ReleasePermanentFault", "OFF"},
      {"test mode alone", &ReadAcCouplingTest, "Group_AcCouplingTest", {'h', 25675, {0x7FFF}},
       "Label_AcCoupling_C87152TestMode", "ON"},
      {"test mode alone, fault", &ReadAcCouplingTest, "Group_AcCouplingTest", {'h', 25675, {0x7FFF}},
       "Label_AcCoupling_ReleasePermanentFault", "OFF"},
      {"fault alone", &ReadAcCouplingTest, "Group_AcCouplingTest", {'h', 25675, {0x8000}},
       "Label_AcCoupling_ReleasePermanentFault", "ON"},
      {"5.1 kW", &ReadAcCouplingTest, "Group_AcCouplingTest", {'h', 33597, {30210}}, "Label_JapanPowerRating", "VK5.1J_AC"},
      {"10.2 kW", &ReadAcCouplingTest, "Group_AcCouplingTest", {'h', 33597, {45220}}, "Label_JapanPowerRating", "VK10.2JAC"},
      {"storage rating outside the list", &ReadAcCouplingTest, "Group_AcCouplingTest", {'h', 33597, {30211}},
       "Label_JapanPowerRating", "kept"},
      {"protection on", &ReadAcCouplingTest, "Group_AcCouplingTest", {'h', 25412, {1}}, "Label_ExtCommProtectMode", "ON"},
      {"only exactly 1 is on", &ReadAcCouplingTest, "Group_AcCouplingTest", {'h', 25412, {0x0101}},
       "Label_ExtCommProtectMode", "OFF"},
      {"protection off", &ReadAcCouplingTest, "Group_AcCouplingTest", {'h', 25412, {0}}, "Label_ExtCommProtectMode", "OFF"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    // Give replaces only this row's register; the others keep the baseline or what an earlier row
    // wrote.
    Give(c.Set);
    // Only this row's group is left visible, so only the block under test sends.
    HideAllGroups();
    ShowGroup(c.Gate);
    // The label starts as pending with the text "kept". A rating outside the list, such as 0x04DC
    // or 0, shows up as the text staying "kept" while the colour still turns blue, because the
    // reply itself was valid.
    Pending(c.Label, "kept");
    ASSERT_EQ(c.Block(F->Context, 0), 0);
    EXPECT_EQ(L(c.Label)->Caption.Get(), c.Text);
    EXPECT_EQ(Colour(c.Label), vcl::clBlue);
  }
}

TEST_F(RatingAcCouplingBlock, EachBlockSendsItsReadsUnderItsStatusText) {
  struct Case {
    PassBlock Block;
    const char* Gate;
    const char* Status;
    std::vector<WireRequest> Wire;
  };
  const Case cases[] = {
      {&ReadMaxApparentPowerN270KQ, "Group_MaxApparentPowerN270KQ", "Appa...", {{1, 3, 24858, 1}}},
      {&ReadAcCouplingTest, "Group_AcCouplingTest", "AC C...", kAcPass},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Status);
    HideAllGroups();
    Sim.ClearRequests();
    ASSERT_EQ(c.Block(F->Context, 0), 0);
    // With the group hidden the block sends nothing at all.
    EXPECT_TRUE(Wire().empty());  // hidden
    ShowGroup(c.Gate);
    ASSERT_EQ(c.Block(F->Context, 0), 0);
    EXPECT_EQ(Wire(), c.Wire);
    EXPECT_EQ(Panel(2), c.Status);
    // A nonzero pending command stops the block before it sends anything. It is set back to 0 so
    // the next row and later tests poll again.
    F->Link.PendingCommand = 6;
    Sim.ClearRequests();
    ASSERT_EQ(c.Block(F->Context, 0), 0);
    EXPECT_TRUE(Wire().empty());
    F->Link.PendingCommand = 0;
  }
}

// An invalid reply leaves the labels it would fill, colour included (blue means read back); the
// later reads still go and paint what they fill.
TEST_F(RatingAcCouplingBlock, InvalidRepliesLeaveTheirLabels) {
  struct Case {
    const char* What;
    int FailAfterFunction, FailAfterRegister;  // 0: the first request fails
    std::vector<std::string> Kept;
  };
  // The two numbers name the request after which the failure falls. {1, 24594} fails the read
  // after the coil, that of 25675, and {3, 25675} fails the read of 33597.
  const Case cases[] = {
      {"coil", 0, 0, {"Label_AcCoupling_DcMode"}},
      {"test bits", 1, 24594, {"Label_AcCoupling_C87152TestMode", "Label_AcCoupling_ReleasePermanentFault"}},
      {"storage rating", 3, 25675, {"Label_JapanPowerRating"}},
      {"protection", 3, 33597, {"Label_ExtCommProtectMode"}},
  };
  ShowGroup("Group_AcCouplingTest");
  const std::vector<std::pair<std::string, std::string>> shown = {
      {"Label_AcCoupling_DcMode", "ON"}, {"Label_AcCoupling_C87152TestMode", "ON"},
      {"Label_AcCoupling_ReleasePermanentFault", "ON"}, {"Label_JapanPowerRating", "VK5.1J_AC"},
      {"Label_ExtCommProtectMode", "ON"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    // All five labels are set back to pending in each row, so a label left over from the previous
    // row cannot pass as kept.
    PendingAll(kAcLabels);
    Sim.ClearRequests();
    if (c.FailAfterFunction == 0) FailNextRequest();
    else FailRequestAfter(c.FailAfterFunction, c.FailAfterRegister);
    ASSERT_EQ(ReadAcCouplingTest(F->Context, 0), 0);
    // A failed read does not stop the block: all four requests go out in every row.
    EXPECT_EQ(Wire(), kAcPass);
    ExpectPending(c.Kept);
    // Each label not kept must show its baseline value, painted as read.
    for (const auto& s : shown)
      if (std::find(c.Kept.begin(), c.Kept.end(), s.first) == c.Kept.end()) ExpectShown({s});
  }

  // The rating: nothing painted after an invalid reply.
  HideAllGroups();
  ShowGroup("Group_MaxApparentPowerN270KQ");
  Pending("Label_MaxApparentPowerN270KQ");
  // The rating has a single read, so making the next request fail leaves its label pending.
  FailNextRequest();
  ASSERT_EQ(ReadMaxApparentPowerN270KQ(F->Context, 0), 0);
  ExpectPending({"Label_MaxApparentPowerN270KQ"});
}

// The line lost after the coil: the block returns 1, the DC mode shown, the rest untouched.
TEST_F(RatingAcCouplingBlock, LostLineEndsTheBlock) {
  ShowGroup("Group_AcCouplingTest");
  PendingAll(kAcLabels);
  // The port closes in the first pump after a request went out and its reply was valid. That is
  // after the coil reply and before the test-bit read.
  PostWhen([this] { return F->Link.TxCount >= 1 && F->Link.ReplyOk == 1; }, [this] { Sim.ClosePort(); });
  // A lost line returns 1, where an invalid reply returns 0.
  EXPECT_EQ(ReadAcCouplingTest(F->Context, 0), 1);
  ExpectShown({{"Label_AcCoupling_DcMode", "ON"}});
  ExpectPending(std::vector<std::string>(kAcLabels.begin() + 1, kAcLabels.end()));
}

// The pass calls the three blocks at their places; the trigger block is the last of the pass.
TEST(RatingRprSteps, TheThreeStepsAreBuilt) {
  // The places of the three blocks in the pass: the rating at 36, the AC coupling at 69 and the
  // RPR/OVGR trigger block at 143.
  const std::vector<std::pair<int, std::string>> steps{
      {36, "ReadMaxApparentPowerN270KQ"}, {69, "ReadAcCouplingTest"}, {143, "ReadRPR_OVGR"}};
  for (const auto& [number, call] : steps) {
    SCOPED_TRACE(call);
    const PassStep* step = nullptr;
    // If two steps share a number, the last one found is the one checked.
    for (const PassStep& s : PassSteps())
      if (s.Number == number) step = &s;
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->Call, call);
    EXPECT_NE(step->Block, nullptr);
    // None of the three calls may appear among the missing steps.
    for (const PassStep* missing : MissingPassSteps()) EXPECT_NE(missing->Call, call);
  }
  EXPECT_EQ(PassSteps().back().Number, 143);
}

// Through the open button: the rating's read comes at its place before the AC coupling reads, the
// triggers' reads come last, and the labels show the pass's values.
TEST_F(RatingAcCouplingBlock, OnePassThroughTheOpenButton) {
  // The link opened in SetUp is closed so that the open button opens it and starts polling.
  F->Link.SerialPort.Close();
  // Zero words for the trigger block's two reads; with 25411 at 0 the RPR1 status reads "ノーマル".
  Give({{'h', 52672, {0, 0, 0, 0, 0, 0}}, {'h', 25411, {0}}});
  for (const char* g : {"Group_MaxApparentPowerN270KQ", "Group_AcCouplingTest", "Group_RPR_OVGR"}) ShowGroup(g);
  // 25411 is the last tracked read of a pass, so polling until it is seen covers the rating, the
  // AC coupling and the trigger reads.
  PollUntilSeen(3, 25411);
  const std::vector<WireRequest> wire = Wire();
  std::vector<WireRequest> mine;
  // Only unit 1 requests for these seven registers are kept, so the other blocks of the pass do
  // not disturb the order check.
  for (const WireRequest& r : wire)
    if (r.Unit == 1 && (r.Register == 24858 || r.Register == 24594 || r.Register == 25675 || r.Register == 33597 ||
                        r.Register == 25412 || r.Register == 52672 || r.Register == 25411))
      mine.push_back(r);
  std::vector<WireRequest> expected{{1, 3, 24858, 1}};
  expected.insert(expected.end(), kAcPass.begin(), kAcPass.end());
  expected.push_back({1, 3, 52672, 6});
  expected.push_back({1, 3, 25411, 1});
  EXPECT_EQ(mine, expected);
  ExpectShown({{"Label_MaxApparentPowerN270KQ", "125KW/140KVA/135.0A"},
               {"Label_AcCoupling_DcMode", "ON"},
               {"Label_AcCoupling_C87152TestMode", "ON"},
               {"Label_AcCoupling_ReleasePermanentFault", "ON"},
               {"Label_JapanPowerRating", "VK5.1J_AC"},
               {"Label_ExtCommProtectMode", "ON"},
               {"Label_RPR1Status", "ノーマル"}});
}

}  // namespace
