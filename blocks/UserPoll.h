#pragma once
// The user poll rows of the Ctrl level 2 page: four panels of ten rows, each row a register or
// coil number, its type ("Coil", "IR", "HR") and the value read at every pass.
#include <cstdint>
#include <string>

#include "link/WindowContext.h"

namespace vcl {
class TForm;
class TLabel;
}  // namespace vcl

// How a panel shows a register value.
enum class PollFormat { Unsigned, Signed, Hex };

// The name suffix of row 1..10 of panel 1..4: the panel digit (0 to 3), then the row number:
// "01" .. "09", "010" in Group_Poll01; "11" .. "110" in Group_Poll02 ...
std::string PollRowSuffix(int panel, int row);

// Reads one row of the current inverter and shows it (blue, "Error" for a bad reply). A row
// without a type or without a positive address is left alone. 1 on a transport failure.
int ReadPollCell(Modbus& link, const std::string& addressText, int32_t typeIndex, vcl::TLabel* label);
int ReadPollCellSigned(Modbus& link, const std::string& addressText, int32_t typeIndex, vcl::TLabel* label);
int ReadPollCellHex(Modbus& link, const std::string& addressText, int32_t typeIndex, vcl::TLabel* label);

// The four register blocks of the pass (panels Group_Poll01 .. Group_Poll04).
int ReadPoll01(WindowContext& ctx, uint8_t stop);
int ReadPoll02(WindowContext& ctx, uint8_t stop);
int ReadPoll03(WindowContext& ctx, uint8_t stop);
int ReadPoll04(WindowContext& ctx, uint8_t stop);

// Binds the rows of all four panels on this form (throws naming a missing component).
void BindUserPollBlocks(vcl::TForm& form);

inline int ReadUserPoll1(WindowContext& ctx, uint8_t stop) { return ReadPoll01(ctx, stop); }
inline int ReadUserPoll2(WindowContext& ctx, uint8_t stop) { return ReadPoll02(ctx, stop); }
inline int ReadUserPoll3(WindowContext& ctx, uint8_t stop) { return ReadPoll03(ctx, stop); }
inline int ReadUserPoll4(WindowContext& ctx, uint8_t stop) { return ReadPoll04(ctx, stop); }
