/*
 * Builds the two link callbacks that the country-list fetch needs and runs that fetch for a
 * window. The probe sets the slave ID and reads one word. The mask read retries, checks the reply
 * and unpacks its words. FetchLogicCountryList passes these callbacks, the auto-ID target and the
 * event log to the shared fetch.
 */
#include "blocks/LogicCountryFetch.h"

#include "link/Modbus.h"
#include "link/WindowContext.h"
#include "vcl/Forms.h"
#include "vcl/ComCtrls.h"

namespace {

// The first data word of a read reply: bytes 3 and 4 of the frame, big-endian.
int FirstWord(const Modbus& link) { return link.ReplyFrame[3] * 256 + link.ReplyFrame[4]; }

}  // namespace

LogicCountryLink MakeLogicCountryLink(Modbus& link) {
  LogicCountryLink l;
  // Returns 1 only on a transport failure. A missing or short reply still returns 0, with function
  // and word set to -1.
  l.Probe = [&link](int32_t id, int& function, int& word) {
    link.CurrentSlaveId = static_cast<uint8_t>(id);
    if (SendRequest(link, LogicCountryProbeRegister, 1, 3) != 0) return 1;
    const bool answered = link.ReplyOk == 1 && link.ReplyLength >= 5;
    function = answered ? link.ReplyFrame[1] : -1;
    word = answered ? FirstWord(link) : -1;
    return 0;
  };
  l.ReadMask = [&link](uint16_t* words) {
    if (SendRequestRetry(link, LogicCountryMaskRegister, LogicCountryMaskWords, 4, LogicCountryMaskAttempts) != 0)
      return 1;
    // A valid reply: function 4, CRC good and the 40 data bytes all there.
    if (link.ReplyFrame[1] != 4 || link.ReplyOk != 1 || link.ReplyFrame[2] != 2 * LogicCountryMaskWords ||
        link.ReplyLength < 5 + 2 * LogicCountryMaskWords)
      return 1;
    // Words are big-endian from byte 3: word j uses bytes 3 + 2j and 4 + 2j.
    for (int j = 0; j < LogicCountryMaskWords; ++j)
      words[j] = static_cast<uint16_t>(link.ReplyFrame[3 + 2 * j] * 256 + link.ReplyFrame[4 + 2 * j]);
    return 0;
  };
  return l;
}

int FetchLogicCountryList(WindowContext& context, int probe) {
  // Null when List_Event is absent or is not a rich edit.
  auto* eventLog = dynamic_cast<vcl::TRichEdit*>(context.Form.FindComponent("List_Event"));
  return FetchLogicCountryList(context.Form, context.State, MakeLogicCountryLink(context.Link),
                               context.Link.AutoIdTarget, probe, context.State.BaseFolder, eventLog);
}
