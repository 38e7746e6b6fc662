/*
 * Reads four panels of an older inverter with STX requests, each panel a QuerySet of command
 * pairs, each pair with a target label and a decoder. RunSet returns early when stopped, when a
 * command is pending or when EnterBlock does not let the block go on. It then sends the queries
 * one after another. After each reply, StxReplyView reads the link's reply buffer and the decoder
 * turns it into the label text. BindCorvanaBlocks binds the same gates and labels up front.
 */
#include "blocks/CorvanaTest.h"

#include <cstdio>
#include <string>

#include "blocks/BlockContract.h"
#include "common/Format.h"
#include "link/Modbus.h"
#include "link/StxFrame.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

namespace {

// The reply as the link left it; byte numbers count from the STX.
struct StxReplyView {
  const Modbus& Link;
  // A byte outside the reply buffer reads as 0, so decoders never index past it.
  uint8_t Byte(int b) const { return b >= 0 && b < Modbus::kReplySize ? Link.ReplyFrame[b] : 0; }
  // Byte 3 holds the frame's length byte, from which TypeText and DataText size their text.
  int Length() const { return Byte(3); }
  // `count` bytes from byte `first` on, each one character, never past the reply buffer.
  std::string Chars(int first, int count) const {
    std::string t;
    // Stops at the end of the buffer even when the length byte asks for more.
    for (int i = 0; i < count && first + i < Modbus::kReplySize; ++i) t += static_cast<char>(Byte(first + i));
    return t;
  }
  // Bytes 6 and 7, high byte first: 0x01, 0x2C give 300.
  uint16_t Value() const { return static_cast<uint16_t>(Byte(6) << 8 | Byte(7)); }
};

using Decoder = std::string (*)(const StxReplyView&);

struct Query {
  uint8_t Command1, Command2;
  const char* Label;
  Decoder Decode;
};

std::string Int(int v) { return std::to_string(v); }
// From byte 8, length − 4 characters: length 10 gives bytes 8 to 13; a length under 4 gives ""
// instead of a negative count.
std::string TypeText(const StxReplyView& r) { return r.Length() < 4 ? "" : r.Chars(8, r.Length() - 4); }
// From byte 6, length − 2 characters, with the same guard for lengths under 2.
std::string DataText(const StxReplyView& r) { return r.Length() < 2 ? "" : r.Chars(6, r.Length() - 2); }
// The year byte counts from 2000; a byte of 100 or more names a year past 2099 as it is, never a
// plausible year a century off nor a five-digit one.
std::string DateText(const StxReplyView& r) {
  // Bytes 7 = 3, 8 = 15 and 9 = 24 show "15/3/2024".
  return Int(r.Byte(8)) + "/" + Int(r.Byte(7)) + "/" + Int(2000 + r.Byte(9));
}
std::string TimeText(const StxReplyView& r) { return Int(r.Byte(6)) + ":" + Int(r.Byte(7)) + ":" + Int(r.Byte(8)); }
std::string ValueText(const StxReplyView& r) { return Int(r.Value()); }
std::string CurrentText(const StxReplyView& r) { return FormatDeci(r.Value()); }

struct QuerySet {
  const char* Status;
  const char* Gate;
  std::vector<Query> Queries;
};

// The index is not checked; the callers pass only 0 to 3.
const QuerySet& Set(int i) {
  static const QuerySet sets[] = {
      {"Corvana...", "Group_CorvanaTest",
       {{0, 0, "Label_CorvanaType", TypeText},
        {0, 1, "Label_CorvanaSN", DataText},
        {0, 9, "Label_CorvanaSAP", DataText},
        {0, 32, "Label_CorvanaDate", DateText},
        {0, 33, "Label_CorvanaTime", TimeText}}},
      {"Dc1...", "Group_CorvanaDc1",
       {{16, 2, "Label_CorvanaVdcActual1", ValueText},
        {16, 1, "Label_CorvanaIdcActual1", CurrentText},
        {16, 3, "Label_CorvanaPdcActual1", ValueText},
        {16, 12, "Label_CorvanaIsoActual1", ValueText}}},
      {"Dc2...", "Group_CorvanaDc2",
       {{16, 5, "Label_CorvanaVdcActual2", ValueText},
        {16, 4, "Label_CorvanaIdcActual2", CurrentText},
        {16, 6, "Label_CorvanaPdcActual2", ValueText},
        {16, 13, "Label_CorvanaIsoActual2", ValueText}}},
      {"Ac1...", "Group_CorvanaAc1",
       {{16, 7, "Label_CorvanaVacActual1", ValueText},
        {16, 8, "Label_CorvanaIacActual1", CurrentText},
        {16, 9, "Label_CorvanaPacActual1", ValueText},
        {16, 10, "Label_CorvanaFacActual1", ValueText}}},
  };
  return sets[i];
}

// Every query goes out whatever the one before gave; a NAK or a failed frame check leaves its label.
int RunSet(WindowContext& ctx, uint8_t stop, int i) {
  // A stop ends the set before anything is sent.
  if (stop == 1) return 1;
  // While a command is pending, the set is skipped and reports no failure.
  if (ctx.Link.PendingCommand != 0) return 0;
  const QuerySet& set = Set(i);
  const blocks::BlockGate gate = blocks::BindGate(ctx.Form, {set.Gate});
  const int entered = blocks::EnterBlock(ctx, stop, gate, set.Status);
  // Any result other than kBlockGoesOn is passed on as it is.
  if (entered != blocks::kBlockGoesOn) return entered;
  for (const Query& q : set.Queries) {
    // A transport failure ends the set with 1, and the remaining queries are not sent.
    if (SendStxRequest(ctx.Link, q.Command1, q.Command2) != 0) return 1;
    const StxReplyView reply{ctx.Link};
    // Byte 1 must be ACK (0x06); a NAK or a bad frame leaves the label as it was.
    if (ctx.Link.ReplyOk != 1 || reply.Byte(1) != 0x06) continue;
    ctx.Form.Bind<vcl::TLabel>(q.Label)->Caption = q.Decode(reply);
  }
  return 0;
}

}  // namespace

int ReadCorvanaTest(WindowContext& ctx, uint8_t stop) { return RunSet(ctx, stop, 0); }
int ReadCorvanaDc1(WindowContext& ctx, uint8_t stop) { return RunSet(ctx, stop, 1); }
int ReadCorvanaDc2(WindowContext& ctx, uint8_t stop) { return RunSet(ctx, stop, 2); }
int ReadCorvanaAc1(WindowContext& ctx, uint8_t stop) { return RunSet(ctx, stop, 3); }

// Binding every gate and label here makes a missing component throw at once.
void BindCorvanaBlocks(vcl::TForm& form) {
  for (int i = 0; i < 4; ++i) {
    blocks::BindGate(form, {Set(i).Gate});
    for (const Query& q : Set(i).Queries) form.Bind<vcl::TLabel>(q.Label);
  }
}
