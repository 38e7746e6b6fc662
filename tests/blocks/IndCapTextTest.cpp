// Inductive or capacitive texts of signed reactive values, in their four forms and both sign flags.
#include <gtest/gtest.h>

#include "blocks/IndCapText.h"

namespace {

TEST(IndCapText, FormsAndSignFlags) {
  struct Case {
    IndCapForm Form;
    int32_t Value;
    const char* Flag0;
    const char* Flag1;
  };
  const Case cases[] = {
      {IndCapForm::CosPhi1000, -950, "Cap 0.950", "Ind 0.950"},
      {IndCapForm::CosPhi1000, 0, "Cap 0.000", "Ind 0.000"},
      {IndCapForm::CosPhi1000, 1000, "1", "1"},
      {IndCapForm::CosPhi1000, -1000, "1", "1"},
      {IndCapForm::CosPhi100, 95, "Ind 0.95", "Cap 0.95"},
      {IndCapForm::CosPhi100, 0, "Cap 0.00", "Ind 0.00"},
      {IndCapForm::CosPhi100, -100, "1", "1"},
      {IndCapForm::CosPhi100, 100, "1", "1"},
      {IndCapForm::Percent, 12, "Ind 12%", "Cap 12%"},
      {IndCapForm::Percent, 0, "Cap 0%", "Ind 0%"},
      {IndCapForm::Percent, 0xFFF6, "Cap 10%", "Ind 10%"},  // a register word taken as signed
      {IndCapForm::Curve, -55, "Cap  5.5%", "Ind  5.5%"},
      {IndCapForm::Curve, 55, "Ind  5.5%", "Cap  5.5%"},
      {IndCapForm::Curve, 0, "Cap 0", "Cap 0"},
      // The most negative word keeps its magnitude instead of wrapping back to a negative number.
      {IndCapForm::Curve, 0x8000, "Cap  3276.8%", "Ind  3276.8%"},
      {IndCapForm::Percent, -32768, "Cap 32768%", "Ind 32768%"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Value);
    EXPECT_EQ(IndCapText(c.Value, c.Form, 0), c.Flag0);
    EXPECT_EQ(IndCapText(c.Value, c.Form, 1), c.Flag1);
    EXPECT_EQ(IndCapText(c.Value, c.Form, 7), c.Flag1);  // any flag but 0 swaps the words
  }
}

}  // namespace
