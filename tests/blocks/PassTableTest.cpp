// The pass as a table: its steps in order with their conditions, which steps are still to be built,
// and that every built block finds its components in the window's design.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "blocks/PassTable.h"
#include "blocks/WindowSimFixture.h"

namespace {

// Steps are numbered from 1. at() throws on a number outside the table.
const PassStep& Step(int n) { return PassSteps().at(static_cast<size_t>(n - 1)); }

TEST(PassTable, StepsInOrderWithTheirConditions) {
  const auto& steps = PassSteps();
  ASSERT_EQ(steps.size(), 143u);
  std::set<std::string> blocks;
  int repaints = 0;
  for (size_t i = 0; i < steps.size(); ++i) {
    // Each step's Number must equal its position plus one, which is what makes Step(n) find step
    // n.
    EXPECT_EQ(steps[i].Number, static_cast<int>(i + 1));
    if (steps[i].Kind == StepKind::Block) blocks.insert(steps[i].Call);
    if (steps[i].Kind == StepKind::Repaint) ++repaints;
  }
  EXPECT_EQ(blocks.size(), 139u);  // ReadAC1 stands twice
  EXPECT_EQ(repaints, 2);
  EXPECT_EQ(Step(1).Kind, StepKind::KeepAlive);
  EXPECT_STREQ(Step(2).Call, "ReadVersion");
  EXPECT_STREQ(Step(143).Call, "ReadRPR_OVGR");

  struct Special {
    int n;
    const char* call;
    StepCondition cond;
    StepArgument arg;
  };
  // These are the only steps with a condition other than Always or with an argument. Steps 6 to 10
  // choose the AC block by AC mode.
  const Special specials[] = {
      {6, "ReadAC", StepCondition::AcMode01, StepArgument::None},
      {7, "ReadAC1", StepCondition::AcMode2, StepArgument::None},
      {8, "ReadAC2", StepCondition::AcMode2, StepArgument::None},
      {9, "ReadAC3", StepCondition::AcMode2, StepArgument::None},
      {10, "ReadAC1", StepCondition::AcMode3, StepArgument::None},
      {20, "UpdateStringWiring", StepCondition::PanelVisible, StepArgument::None},
      {32, "RefreshStringPanel", StepCondition::PanelVisible, StepArgument::None},
      {44, "ReadCountry", StepCondition::Always, StepArgument::ProductId},
      {79, "ReadJapUserSet", StepCondition::Always, StepArgument::JapanUserSettingMode},
      {116, "ReadPowerMeterInfo", StepCondition::Always, StepArgument::None},
      {117, "ReadPoll01", StepCondition::Always, StepArgument::None},
      {132, "ReadRelayFunction1", StepCondition::Always, StepArgument::SelectRelayIndex},
  };
  std::set<int> special;
  for (const Special& s : specials) {
    SCOPED_TRACE(s.n);
    special.insert(s.n);
    EXPECT_STREQ(Step(s.n).Call, s.call);
    EXPECT_EQ(Step(s.n).Condition, s.cond);
    EXPECT_EQ(Step(s.n).Argument, s.arg);
  }
  EXPECT_STREQ(Step(20).Panel, "Group_StringNumSet");
  EXPECT_STREQ(Step(32).Panel, "Group_PVArrayWiring");
  EXPECT_TRUE(Step(32).CloseWaitForm);
  EXPECT_TRUE(Step(116).PowerMeterSlave);
  // Apart from step 1, any step not listed above must be unconditional, without an argument and
  // without either flag.
  for (const PassStep& s : steps) {
    if (special.count(s.Number) || s.Number == 1) continue;
    EXPECT_EQ(s.Condition, StepCondition::Always) << s.Number;
    EXPECT_EQ(s.Argument, StepArgument::None) << s.Number;
    EXPECT_FALSE(s.PowerMeterSlave || s.CloseWaitForm) << s.Number;
  }
}

// Every step of the pass has its block: none is left to be built.
TEST(PassTable, EveryStepIsBuilt) {
  std::vector<std::string> missing;
  for (const PassStep* s : MissingPassSteps()) missing.push_back(std::to_string(s->Number) + ":" + s->Call);
  EXPECT_TRUE(missing.empty()) << testing::PrintToString(missing);
  for (const PassStep& s : PassSteps()) EXPECT_TRUE(s.Built()) << s.Number << ":" << s.Call;
}

// It returns 7, a value no real block gives in these tests, so a rebound step can be recognised.
int FakeBlock(WindowContext&, uint8_t) { return 7; }

TEST(PassTable, ScopedBindingRestoresTheTable) {
  const PassBlock before = Step(7).Block;
  {
    // Binding by call name replaces both ReadAC1 steps, 7 and 10. The old block comes back when
    // bind leaves scope.
    ScopedPassStep bind("ReadAC1", &FakeBlock);
    EXPECT_EQ(Step(7).Block, &FakeBlock);
    EXPECT_EQ(Step(10).Block, &FakeBlock);
  }
  EXPECT_EQ(Step(7).Block, before);
  EXPECT_EQ(Step(10).Block, before);
  // An unknown call name binds nothing and reports false.
  EXPECT_FALSE(BindPassStep("NoSuchBlock", &FakeBlock));
}

class PassTableWindow : public polltest::WindowSimTest {};

// Every built block binds its components on the real window: run with its gate shut, so it binds
// and returns 0 without a request.
TEST_F(PassTableWindow, EveryBuiltBlockFindsItsComponents) {
  // With TransportMode 0, every block returns before sending. The final request count of zero then
  // covers the whole table.
  F->Link.TransportMode = 0;
  for (const PassStep& s : PassSteps()) {
    SCOPED_TRACE(s.Call);
    if (s.Kind != StepKind::Block || !s.Built()) continue;
    try {
      // Blocks that take an argument have only BlockArg set and are run with argument 0.
      const int r = s.Block ? s.Block(F->Context, 0) : s.BlockArg(F->Context, 0, 0);
      EXPECT_EQ(r, 0);
    } catch (const std::exception& e) {
      ADD_FAILURE() << e.what();
    }
  }
  EXPECT_EQ(Sim.RequestCount(), 0u);
}

TEST_F(PassTableWindow, EveryBlockFileBindsOnTheWindow) {
  // Binding every block file must find all components without sending a request.
  EXPECT_NO_THROW(BindAllBlocks(*F));
  EXPECT_EQ(Sim.RequestCount(), 0u);
}

}  // namespace
