// The quick-start guide's bytes, taken into the program at build time (HV_GUIDE_PDF_PATH names the
// PDF the build made from docs/QuickStart.md).
#include <cstddef>
#include <string_view>

#include "app/HelpDocument.h"

#ifndef HV_GUIDE_PDF_PATH
#error "HV_GUIDE_PDF_PATH must name the built guide"
#endif

asm(".section .rodata\n"
    ".balign 16\n"
    ".global hv_guide_begin\n"
    ".hidden hv_guide_begin\n"
    "hv_guide_begin:\n"
    ".incbin \"" HV_GUIDE_PDF_PATH "\"\n"
    ".global hv_guide_end\n"
    ".hidden hv_guide_end\n"
    "hv_guide_end:\n"
    ".byte 0\n"
    ".previous\n");

extern "C" __attribute__((visibility("hidden"))) const char hv_guide_begin[];
extern "C" __attribute__((visibility("hidden"))) const char hv_guide_end[];

std::string_view EmbeddedGuide() {
  return {hv_guide_begin, static_cast<size_t>(hv_guide_end - hv_guide_begin)};
}
