// Entry bindings of the Config level 2 page's RPR and OVGR triggers: the twelve flag radios, the
// two unlock buttons and the two reconnect times. The radios act on click; a choice shown by the read-back does not click them
// (blocks select radios without their handler), so only a user's click posts a write.
#include "entry/BindingPages.h"

namespace {

constexpr int32_t kTrigger1Flags = 52672;
constexpr int32_t kTrigger2Flags = 52675;
constexpr int32_t kTriggerLock = 25411;

// Each radio names one flag by its mask; bit 15 carries the flag's new state, so the write leaves
// the trigger's other flags alone.
void AddTrigger(std::vector<EntryRow>& rows, const std::string& n, int32_t reg) {
  const std::string r = "Radio_RPR" + n;
  rows.push_back(ClickRow(r + "Enabled", ValueRule::Const, reg, 0x8001));
  rows.push_back(ClickRow(r + "Disabled", ValueRule::Const, reg, 0x0001));
  rows.push_back(ClickRow(r + "NormalClose", ValueRule::Const, reg, 0x0002));
  rows.push_back(ClickRow(r + "NormalOpen", ValueRule::Const, reg, 0x8002));
  rows.push_back(ClickRow(r + "ReconnectManual", ValueRule::Const, reg, 0x8004));
  rows.push_back(ClickRow(r + "ReconnectAuto", ValueRule::Const, reg, 0x0004));
}

}  // namespace

void AddConfig2RprRows(std::vector<EntryRow>& rows) {
  AddTrigger(rows, "1", kTrigger1Flags);
  // The unlock buttons: bit 15 with the trigger's lock bit.
  rows.push_back(ClickRow("Btn_RPR1TrigUnlock", ValueRule::Const, kTriggerLock, 0x8008));
  rows.push_back(EnterRow("Edit_RPR1ReconnectTime", ValueRule::Int, kTrigger1Flags + 1));
  AddTrigger(rows, "2", kTrigger2Flags);
  rows.push_back(ClickRow("Btn_RPR2TrigUnlock", ValueRule::Const, kTriggerLock, 0x8010));
  rows.push_back(EnterRow("Edit_RPR2ReconnectTime", ValueRule::Int, kTrigger2Flags + 1));
}
