#pragma once
// A test-only writer of firmware images: meta blocks, Intel HEX records (type 2 or 4 extended
// addresses, byte or word addressing, a wrong checksum where asked) and BIN files.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "sim/BootMarkers.h"

namespace imagetest {

struct Meta {
  uint8_t MetaMajor = 1, MetaMinor = 2;
  uint32_t ProductId = 0x00012345;
  uint8_t Processor = 1;
  uint8_t HwMajor = 1, HwMinor = 0;
  uint8_t SwMajor = 2, SwMinor = 7;
  uint16_t Baud = 19200;
  uint32_t Start = 0, Stop = 0;
  uint8_t Erase = 0, Program = 32, Delay = 100, Fill = 0xFF;
  uint16_t Checksum = 0xBEEF;
};

inline void Put(std::vector<uint8_t>& out, uint32_t v, int bytes, bool big) {
  for (int i = 0; i < bytes; ++i) {
    const int shift = big ? 8 * (bytes - 1 - i) : 8 * i;
    out.push_back(static_cast<uint8_t>(v >> shift));
  }
}

// The 27 field bytes: HEX images little-endian with minor before major, BIN big-endian with major first.
inline std::vector<uint8_t> MetaFields(const Meta& m, bool big) {
  std::vector<uint8_t> f;
  f.reserve(27);
  auto version = [&](uint8_t major, uint8_t minor) {
    f.push_back(big ? major : minor);
    f.push_back(big ? minor : major);
  };
  version(m.MetaMajor, m.MetaMinor);
  Put(f, m.ProductId, 4, big);
  f.push_back(m.Processor);
  version(m.HwMajor, m.HwMinor);
  version(m.SwMajor, m.SwMinor);
  Put(f, m.Baud, 2, big);
  Put(f, m.Start, 4, big);
  Put(f, m.Stop, 4, big);
  f.insert(f.end(), {m.Erase, m.Program, m.Delay, m.Fill});
  Put(f, m.Checksum, 2, big);
  return f;
}

inline std::vector<uint8_t> BinMarkerOf(const std::vector<uint8_t>& m) { return {m[1], m[0], m[3], m[2], m[5], m[4]}; }

// Start marker, `gap` bytes of 0x11, the fields, end marker.
inline std::vector<uint8_t> MetaBlock(const Meta& m, bool bin, size_t gap = 0) {
  std::vector<uint8_t> out = bin ? BinMarkerOf(sim::kMetaStartMarker) : sim::kMetaStartMarker;
  out.insert(out.end(), gap, 0x11);
  const std::vector<uint8_t> f = MetaFields(m, bin);
  out.insert(out.end(), f.begin(), f.end());
  const std::vector<uint8_t> end = bin ? BinMarkerOf(sim::kMetaEndMarker) : sim::kMetaEndMarker;
  out.insert(out.end(), end.begin(), end.end());
  return out;
}

inline std::vector<uint8_t> RandomBytes(size_t n, uint32_t seed) {
  std::mt19937 gen(seed);
  std::vector<uint8_t> out(n);
  for (auto& b : out) b = static_cast<uint8_t>(gen());
  return out;
}

class HexWriter {
 public:
  bool Segment = false;  // extended addresses as type 2 (segment) records instead of type 4

  // One record as written, with its checksum moved by `delta`.
  void Record(int type, uint16_t address, const std::vector<uint8_t>& data, int delta = 0) {
    std::string line = ":";
    unsigned sum = 0;
    auto add = [&](unsigned b) {
      char s[3];
      std::snprintf(s, sizeof s, "%02X", b & 0xFFu);
      line += s;
      sum += b & 0xFFu;
    };
    add(static_cast<unsigned>(data.size()));
    add(static_cast<unsigned>(address) >> 8u);
    add(address & 0xFFu);
    add(static_cast<unsigned>(type));
    for (uint8_t b : data) add(b);
    char s[3];
    std::snprintf(s, sizeof s, "%02X", (256u - sum % 256u + static_cast<unsigned>(delta)) % 256u);
    line += s;
    Lines.push_back(line);
  }
  // A data record at a full address, with the extended-address record before it when the upper
  // part changes.
  void Data(uint32_t address, const std::vector<uint8_t>& data, int delta = 0) {
    const uint32_t upper = address >> 16;
    if (!upperSet_ || upper != upper_) {
      const uint32_t segment = upper << 12;  // segment addresses reach the first MiB only
      if (Segment) Record(2, 0, {static_cast<uint8_t>(segment >> 8), static_cast<uint8_t>(segment)});
      else Record(4, 0, {static_cast<uint8_t>(upper >> 8), static_cast<uint8_t>(upper)});
      upper_ = upper;
      upperSet_ = true;
    }
    Record(0, static_cast<uint16_t>(address), data, delta);
  }
  // `image` in records of `recordBytes` from address `base`, each at base + offset / unit.
  void Image(uint32_t base, const std::vector<uint8_t>& image, size_t recordBytes, uint32_t unit = 1) {
    for (size_t at = 0; at < image.size(); at += recordBytes) {
      const size_t n = std::min(recordBytes, image.size() - at);
      Data(base + static_cast<uint32_t>(at / unit),
           std::vector<uint8_t>(image.begin() + static_cast<std::ptrdiff_t>(at),
                                image.begin() + static_cast<std::ptrdiff_t>(at + n)));
    }
  }
  void End() { Record(1, 0, {}); }
  std::string Text() const {
    std::string t;
    for (const auto& l : Lines) t += l + "\r\n";
    return t;
  }
  std::vector<std::string> Lines;

 private:
  uint32_t upper_ = 0;
  bool upperSet_ = false;
};

// An image of `size` random bytes with the HEX meta block at `metaAt`, its start and stop set to
// cover the image at `base` (addresses in units of `unit` bytes).
inline std::vector<uint8_t> ImageWithMeta(Meta& m, uint32_t base, size_t size, size_t metaAt, uint32_t seed,
                                          uint32_t unit = 1) {
  m.Start = base;
  m.Stop = base + static_cast<uint32_t>(size / unit);
  std::vector<uint8_t> image = RandomBytes(size, seed);
  const std::vector<uint8_t> block = MetaBlock(m, false);
  std::copy(block.begin(), block.end(), image.begin() + static_cast<std::ptrdiff_t>(metaAt));
  return image;
}

// A BIN file of `size` random bytes with the BIN meta block at `metaAt`.
inline std::vector<uint8_t> BinWithMeta(const Meta& m, size_t size, size_t metaAt, uint32_t seed) {
  std::vector<uint8_t> file = RandomBytes(size, seed);
  const std::vector<uint8_t> block = MetaBlock(m, true);
  std::copy(block.begin(), block.end(), file.begin() + static_cast<std::ptrdiff_t>(metaAt));
  return file;
}

// CRC-16/MODBUS bit by bit from a given register: the tests' own reference.
inline uint16_t ReferenceCrc(const uint8_t* p, size_t n, uint16_t reg = 0xFFFF) {
  for (size_t i = 0; i < n; ++i) {
    reg ^= p[i];
    for (int k = 0; k < 8; ++k)
      reg = (reg & 1u) ? static_cast<uint16_t>((reg >> 1) ^ 0xA001u) : static_cast<uint16_t>(reg >> 1);
  }
  return reg;
}

}  // namespace imagetest
