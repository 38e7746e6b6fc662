// The fixed commands with a choice or a lookup: the country of a list item, the logic-country
// list fetched again, the grid unlock on one or every listed inverter, the dry-contact test and the
// wiring of one model.
#include <cstdint>

#include "common/MainState.h"
#include "entry/CommandSequences.h"
#include "entry/Executor.h"
#include "entry/FixedCommands.h"
#include "entry/ServiceHooks.h"
#include "link/Modbus.h"
#include "vcl/Clock.h"
#include "vcl/Forms.h"

namespace {

constexpr int32_t kCountryRegister = 48161;
constexpr int32_t kGridUnlockRegister = 25411;
constexpr int32_t kGridUnlockRegister2 = 48384;
constexpr int32_t kRelay1PowerProduction = 52742;
constexpr int32_t kDryContactTestRegister = 797;
constexpr int32_t kRelayFunctionTest = 2;  // "2: Power Production"
constexpr uint16_t kWiringT44G390Model = 6;
constexpr uint16_t kWiringT44G390 = 0x0202;
constexpr int kLogicCountryItems = 512;

void Pause(int32_t ms) { vcl::GetClock().SleepMs(ms); }

// A write whose transport failure ends the run when it is marked stop.
bool Failed(int sendResult, OnFail mark) { return sendResult != 0 && mark == OnFail::Stop; }

}  // namespace

int StepSetCountry(WindowContext& ctx) {
  const int16_t item = RunningCommand(ctx.Link).Value;
  // An item outside the list, past its names (a code left from a longer list) or standing for no
  // country (a code below 0) has no code to write.
  if (item < 0 || item >= kLogicCountryItems) return 0;
  const auto k = static_cast<size_t>(item);
  const int32_t code = ctx.State.LogicCountryCodes[k];
  if (ctx.State.LogicCountryNames[k].empty() || code < 0) return 0;
  SendRequest(ctx.Link, kCountryRegister, static_cast<uint16_t>(code), 6);
  return 0;
}

int StepRefreshLogicId(WindowContext& ctx) {
  // A failed fetch leaves the lists as they were; the command is done either way.
  (void)ExecutorServices().FetchCountries(ctx, 0);
  return 0;
}

int StepGridUnlock(WindowContext& ctx) {
  Modbus& link = ctx.Link;
  if (!BroadcastChosen(ctx)) {
    SendRequest(link, kGridUnlockRegister, 1, 6);
    Pause(200);
    SendRequest(link, kGridUnlockRegister2, 1, 6);
    return 0;
  }
  // Every inverter gets the first register before any gets the second; each loop comes back to
  // the same current inverter.
  for (int32_t reg : {kGridUnlockRegister, kGridUnlockRegister2})
    ForEachListedInverter(ctx, [&link, reg] {
      SendRequest(link, reg, 1, 6);  // go on: a failure is only counted
      return 0;
    });
  return 0;
}

int StepDryContactTestOn(WindowContext& ctx) {
  Modbus& link = ctx.Link;
  const uint8_t id = link.CurrentSlaveId;
  // Relay 1's own function, read from this inverter: the relay panel may be showing relay 2.
  uint16_t function = 0;
  switch (ReadOneWord(link, kRelay1FunctionRegister, 3, function)) {
    case WordRead::Valid: break;
    case WordRead::TransportFailed: return 1;
    case WordRead::Invalid:
      vcl::ShowMessage(ReadErrorText(kRelay1FunctionRegister));
      return 0;
  }
  // A test already on keeps the function read before it; the word now is the test's own.
  ctx.State.SavedRelayFunctions.try_emplace(id, static_cast<int32_t>(function));
  if (Failed(SendRequest(link, kRelay1FunctionRegister, kRelayFunctionTest, 6), OnFail::Stop)) return 1;
  if (Failed(SendRequest(link, kRelay1PowerProduction, 1, 6), OnFail::Stop)) return 1;
  return 0;
}

int StepDryContactTestOff(WindowContext& ctx) {
  Modbus& link = ctx.Link;
  auto& saved = ctx.State.SavedRelayFunctions;
  const auto kept = saved.find(link.CurrentSlaveId);
  const bool restored = kept != saved.end();
  if (restored) {
    if (Failed(SendRequest(link, kRelay1FunctionRegister, static_cast<uint16_t>(kept->second), 6), OnFail::Stop)) return 1;
    saved.erase(kept);
  }
  if (Failed(SendRequest(link, kRelay1PowerProduction, 0, 6), OnFail::Stop)) return 1;
  if (Failed(SendRequest(link, kDryContactTestRegister, 0, 6), OnFail::Stop)) return 1;
  // Without a function kept for this inverter, relay 1 is left as the test set it.
  if (!restored) vcl::ShowMessage(kRelayFunctionNotRestoredText);
  return 0;
}

int StepWiringT44G390(WindowContext& ctx) {
  Modbus& link = ctx.Link;
  uint16_t model = 0;
  // Only a valid answer to this very read tells the model; anything else writes nothing.
  if (ReadOneWord(link, kWiringModelRegister, 4, model) != WordRead::Valid) {
    vcl::ShowMessage(ReadErrorText(kWiringModelRegister));
    return 0;
  }
  if (model != kWiringT44G390Model) {
    vcl::ShowMessage(kOnlyForT44G390Text);
    return 0;
  }
  for (int32_t reg : {48931, 48932, 48933}) SendRequest(link, reg, kWiringT44G390, 6);
  return 0;
}
