// SHA-256 against the published test vectors, whole and fed in pieces.
#include <gtest/gtest.h>

#include <string>

#include "common/Sha256.h"

namespace {

// Each text is hashed in one call and compared with its fixed lowercase digest. The inputs run
// from empty, through texts that need more than one 64-byte block, to a million bytes that cross
// many blocks.
TEST(Sha256, StandardVectors) {
  struct Case {
    std::string Text;
    const char* Digest;
  };
  const Case cases[] = {
      {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
      {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
      {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
       "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
      {"abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmnoijklmnopjklmnopqklmnopqrlmnopqrsmnopqrst"
       "nopqrstu",
       "cf5b16a778af8380036ce59e7b0492370b249b11e8f07a51afac45037afee9d1"},
      {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
  };
  // Only the size goes into a failure message, so the million-byte text is never printed.
  for (const auto& c : cases) EXPECT_EQ(Sha256Hex(c.Text), c.Digest) << c.Text.size() << " bytes";
}

TEST(Sha256, PiecesGiveTheSameDigestAsTheWhole) {
  // Lengths around the 55/56/64-byte padding edges catch off-by-one errors in the last block.
  for (size_t n : {55u, 56u, 63u, 64u, 65u, 119u, 120u, 128u, 1000u}) {
    std::string text;
    // The letters cycle from A to Z, so neighbouring pieces differ.
    for (size_t i = 0; i < n; ++i) text += static_cast<char>('A' + i % 26);
    for (size_t cut : {size_t{1}, size_t{7}, n / 2}) {
      Sha256 s;
      // substr shortens the last piece: with n = 65 and cut = 7, the final piece starts at 63 and
      // holds 2 bytes.
      for (size_t at = 0; at < n; at += cut) s.Update(std::string_view(text).substr(at, cut));
      const auto digest = s.Final();
      std::string hex;
      // Each byte becomes two lowercase hex digits, high half first, which is the form Sha256Hex
      // returns.
      for (uint8_t b : digest) {
        static const char* d = "0123456789abcdef";
        hex += d[b >> 4];
        hex += d[b & 15];
      }
      EXPECT_EQ(hex, Sha256Hex(text)) << n << " bytes in pieces of " << cut;
    }
  }
}

}  // namespace
