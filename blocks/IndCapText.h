#pragma once
// The one rule by which signed reactive quantities (cos phi set points, Q percentages, curve points)
// are shown as inductive or capacitive values.
#include <cstdint>
#include <string>

enum class IndCapForm { CosPhi100, CosPhi1000, Percent, Curve };

// `value` is the register word taken as signed 16-bit. With signFlag 0 a positive value reads
// "Ind " and a value that is not positive "Cap "; any other signFlag swaps the two words.
//   CosPhi100 / CosPhi1000: +-step alone is "1"; otherwise the word and |value| / step with two or
//     three decimals.
//   Percent: the word, |value| as "%i", then "%".
//   Curve: 0 is "Cap 0" whatever the flag; otherwise the word, one more blank, |value| / 10 with
//     one decimal, then "%".
std::string IndCapText(int32_t value, IndCapForm form, int32_t signFlag);
