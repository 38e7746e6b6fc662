/*
 * Turns a signed reactive-power word into text with an Ind or Cap prefix, picking the number
 * format by form.
 */
#include "blocks/IndCapText.h"

#include <cstdio>

#include "common/Format.h"

std::string IndCapText(int32_t value, IndCapForm form, int32_t signFlag) {
  // Keeps the low 16 bits as signed, so 65436 becomes -100, and CosPhi100 then gives 1 whatever
  // the flag.
  const int32_t v = static_cast<int16_t>(static_cast<uint16_t>(value));
  const char* positive = signFlag == 0 ? "Ind " : "Cap ";
  const char* other = signFlag == 0 ? "Cap " : "Ind ";
  const char* word = v > 0 ? positive : other;
  // The magnitude as a plain int: -32768 stays 32768, not wrapped back to a negative 16-bit value.
  const int32_t magnitude = v > 0 ? v : -v;
  switch (form) {
    case IndCapForm::CosPhi100:
      if (magnitude == 100) return "1";
      return word + FormatCenti(static_cast<float>(magnitude));
    case IndCapForm::CosPhi1000:
      if (magnitude == 1000) return "1";
      return word + FormatMilli(static_cast<float>(magnitude));
    case IndCapForm::Percent: {
      char t[16];
      std::snprintf(t, sizeof t, "%i", static_cast<int>(magnitude));
      return word + std::string(t) + "%";
    }
    case IndCapForm::Curve:
      // In curve form, zero is returned before the prefix choice is used.
      if (v == 0) return "Cap 0";
      return word + std::string(" ") + FormatScaledRaw(magnitude, 10, 0) + "%";
  }
  return "";
}
