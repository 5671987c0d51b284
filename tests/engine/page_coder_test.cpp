#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/output/page_coder.h"
#include "platform/rtl/stream.h"

namespace {

std::vector<Byte> Encode(const std::vector<Byte>& input) {
  TMemoryStream out;
  TQRCompress coder(out, true);
  for (Byte b : input) coder.Compress(b);
  // Writes out the last, partly filled byte; without it the end of the code could be missing.
  coder.Finish();
  return out.Bytes();
}

// Decodes `count` bytes; `consumed` receives how many coded bytes were read.
std::vector<Byte> Decode(const std::vector<Byte>& coded, std::size_t count, Int64& consumed) {
  TBytesStream in(coded.data(), static_cast<Int64>(coded.size()));
  TQRCompress coder(in, false);
  std::vector<Byte> output(count);
  for (Byte& b : output) coder.Expand(b);
  // The stream position shows whether the decoder read beyond the code it needed.
  consumed = in.Position();
  return output;
}

std::vector<Byte> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

TEST(PageCoderTest, CodesAbcFromTheInitialTree) {
  EXPECT_EQ(Encode(Bytes("abc")), (std::vector<Byte>{0x46, 0x3D, 0x01}));
}

TEST(PageCoderTest, DecodesAbcReadingExactlyTheThreeBytes) {
  // Bytes after the code must stay unread.
  const std::vector<Byte> coded = {0x46, 0x3D, 0x01, 0xFF, 0xFF};
  Int64 consumed = 0;
  EXPECT_EQ(Decode(coded, 3, consumed), Bytes("abc"));
  EXPECT_EQ(consumed, 3);
}

TEST(PageCoderTest, FirstByteIsThePathOfA) {
  // Leaf 353 ("a") from the root: 0, 1, 1, 0, 0, 0, 1, 0, low bit first.
  EXPECT_EQ(Encode(Bytes("a")), std::vector<Byte>{0b01000110});
}

std::vector<Byte> EveryByteValue() {
  std::vector<Byte> all;
  for (int i = 0; i < 256; ++i) all.push_back(static_cast<Byte>(i));
  return all;
}

std::vector<Byte> Concat(std::vector<std::vector<Byte>> parts) {
  std::vector<Byte> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

std::vector<Byte> RandomBytes(std::size_t count, unsigned seed) {
  // A fixed seed gives the same bytes in each run, so a failure can be repeated.
  std::mt19937 random(seed);
  std::vector<Byte> bytes(count);
  for (Byte& b : bytes) b = static_cast<Byte>(random());
  return bytes;
}

TEST(PageCoderTest, RoundTripsEveryKindOfInput) {
  const std::vector<Byte> every = EveryByteValue();
  const std::vector<Byte> descending(every.rbegin(), every.rend());
  const std::vector<std::pair<std::string, std::vector<Byte>>> cases = {
      {"empty", {}},
      {"one zero", {0}},
      {"one 255", {255}},
      {"every byte value", every},
      {"every byte value descending", descending},
      {"long run of one byte", std::vector<Byte>(100000, 'A')},
      {"long run of zeros", std::vector<Byte>(70000, 0)},
      {"run, then every value, then a run", Concat({std::vector<Byte>(5000, 0xFF), every, std::vector<Byte>(5000, 1)})},
      {"every value many times", Concat({every, every, every, every, descending, every})},
      {"random", RandomBytes(50000, 7)},
      {"alternating", Concat(std::vector<std::vector<Byte>>(2000, {0x00, 0xFF}))},
  };
  for (const auto& [name, input] : cases) {
    const std::vector<Byte> coded = Encode(input);
    Int64 consumed = 0;
    EXPECT_EQ(Decode(coded, input.size(), consumed), input) << name;
    // The coder adds no surplus byte and the decoder reads none ahead, so other data may follow
    // the code directly.
    EXPECT_EQ(consumed, static_cast<Int64>(coded.size())) << name;
  }
}

// Sweeps up and down through every byte value: paths far longer than page
// data ever has.
std::vector<Byte> ZigzagSweeps(int sweeps) {
  std::vector<Byte> bytes;
  for (int r = 0; r < sweeps; ++r)
    for (int i = 0; i < 256; ++i) bytes.push_back(static_cast<Byte>(r % 2 == 0 ? i : 255 - i));
  return bytes;
}

std::vector<Byte> ListText(int lines) {
  std::vector<Byte> bytes;
  for (int i = 0; i < lines; ++i) {
    const std::string line = "Customer " + std::to_string(i * 7919 % 100003) + "\t" + std::to_string(i % 97) + "\r\n";
    bytes.insert(bytes.end(), line.begin(), line.end());
  }
  return bytes;
}

std::uint64_t Fnv1a(const std::vector<Byte>& bytes) {
  std::uint64_t hash = 1469598103934665603ull;
  for (Byte b : bytes) hash = (hash ^ b) * 1099511628211ull;
  return hash;
}

// The coded bytes of long inputs, as the coder wrote them byte by byte
// before it learnt to take whole pages: files written then read now.
TEST(PageCoderTest, CodesLongInputsAsItAlwaysHas) {
  struct Case {
    const char* name;
    std::vector<Byte> input;
    std::size_t codedSize;
    std::uint64_t codedHash;
  };
  const Case cases[] = {
      {"zigzag sweeps", ZigzagSweeps(8), 1622, 0x3828D38AAE9A2336ull},
      {"list text", ListText(20000), 269677, 0xA6031746D2AA8589ull},
      {"random", RandomBytes(60000, 11), 72424, 0x6892BAD44F4500E4ull},
  };
  for (const Case& c : cases) {
    const std::vector<Byte> coded = Encode(c.input);
    EXPECT_EQ(coded.size(), c.codedSize) << c.name;
    EXPECT_EQ(Fnv1a(coded), c.codedHash) << c.name;
  }
}

// A long run of one byte codes one bit each from the root: far more bytes
// in one call than the coder's output chunk holds codes of other bytes.
TEST(PageCoderTest, WholeBlocksAndSingleBytesCodeAlike) {
  for (const std::vector<Byte>& input :
       {ZigzagSweeps(6), ListText(3000), RandomBytes(20000, 3), std::vector<Byte>(100000, 'A')}) {
    TMemoryStream out;
    TQRCompress coder(out, true);
    coder.Compress(input.data(), input.size());
    coder.Finish();
    EXPECT_EQ(out.Bytes(), Encode(input));

    TBytesStream in(out.Memory(), out.Size());
    TQRCompress decoder(in, false);
    std::vector<Byte> decoded(input.size());
    const std::size_t half = input.size() / 2;
    decoder.Expand(decoded.data(), half);
    for (std::size_t i = half; i < input.size(); ++i) decoder.Expand(decoded[i]);
    EXPECT_EQ(decoded, input);
    EXPECT_EQ(in.Position(), out.Size());
  }
}

// The decoder reads ahead within a call; what follows a record in the same
// stream must still be there, from its first byte.
TEST(PageCoderTest, DecodingLeavesTheStreamAtTheEndOfTheRecord) {
  const std::vector<Byte> first = ListText(500), second = ZigzagSweeps(4);
  const std::vector<Byte> firstCoded = Encode(first);
  std::vector<Byte> stream = Concat({firstCoded, Encode(second), {0xAB}});
  TBytesStream in(stream.data(), static_cast<Int64>(stream.size()));
  std::vector<Byte> decoded(first.size());
  TQRCompress(in, false).Expand(decoded.data(), decoded.size());
  EXPECT_EQ(decoded, first);
  EXPECT_EQ(in.Position(), static_cast<Int64>(firstCoded.size()));
  decoded.resize(second.size());
  TQRCompress(in, false).Expand(decoded.data(), decoded.size());
  EXPECT_EQ(decoded, second);
  EXPECT_EQ(in.ReadValue<Byte>(), 0xAB);
}

TEST(PageCoderTest, RepeatedBytesGetShorterCodes) {
  // Less than a quarter of the input means under 2 bits per byte on average, against 8 for the
  // first "a".
  EXPECT_LT(Encode(std::vector<Byte>(100000, 'A')).size(), 100000u / 4);
}

TEST(PageCoderTest, TheUnusedLeafIsRefused) {
  // Eight lefts reach node 255; its right child is leaf 512, no byte's.
  const std::vector<Byte> coded = {0x00, 0x01};
  Int64 consumed = 0;
  EXPECT_THROW(Decode(coded, 1, consumed), EQRCodeError);
  // Its left child is byte 255.
  EXPECT_EQ(Decode({0x00, 0x00}, 1, consumed), std::vector<Byte>{255});
}

TEST(PageCoderTest, RunningOutOfCodedBytesRaises) {
  Int64 consumed = 0;
  // The single byte is used up by "a", so the second Expand finds the stream empty.
  EXPECT_THROW(Decode({0x46}, 2, consumed), EReadError);
}

}  // namespace
