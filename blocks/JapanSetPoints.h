#pragma once
// The read-backs of the Japanese models' user set points: most settings are indexes into fixed
// lists, turned back into the entries' texts. Three layouts: the current panel (whose frequency
// lists follow the page variant), the older panel and the anti-islanding pair alone.
#include <cstdint>
#include <optional>
#include <string>

#include "link/WindowContext.h"

namespace vcl {
class TForm;
}

// Group_JapUserSet; `variant` is JapanUserSettingMode (3 has its own frequency lists, every other
// value reads as 0). 1 when stopped or a request failed on the transport.
int ReadJapUserSet(WindowContext& ctx, int32_t variant, uint8_t stop);
// Group_JapUserSet_Old.
int ReadJapUserSet_Old(WindowContext& ctx, uint8_t stop);
// Group_AntiIslandingSetting.
int ReadAntiIslandingSetting(WindowContext& ctx, uint8_t stop);

// Binds the components of the three blocks on this form (throws naming a missing one).
void BindJapanSetPointBlocks(vcl::TForm& form);

enum class JapanLayout { Current, Extended, Old };  // Extended: the current panel with variant 3
// The text of set point `word` (0 = register 25344) holding `value`; no value: the label keeps its
// text (an index outside its list).
std::optional<std::string> JapanSetPointText(int word, uint16_t value, JapanLayout layout);
