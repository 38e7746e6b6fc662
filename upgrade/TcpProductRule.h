#pragma once
// Which device products an image may reach through the WiFi module. Over TCP only one entry of
// the compatibility table applies: the image product that accepts two ranges of 100 device
// products, and only for processors 8 and above. Every other image needs its own product.
#include <cstdint>

struct ProductRange {
  int32_t First = 0;
  int32_t Last = 0;  // inclusive
};

// The image product of the two-range entry and its two ranges (guard values).
constexpr int32_t kTwoRangeImageProduct = 5000;
constexpr ProductRange kTwoRangeProducts[2] = {{5000, 5099}, {6000, 6099}};

// True when an image of product `imagePid` for `processor` may be written to a device of product
// `devicePid` over TCP.
bool TcpProductAccepts(int32_t imagePid, int32_t processor, int32_t devicePid);
