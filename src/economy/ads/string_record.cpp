/*
 * Frames one text as header, object mark, length, text and end byte, and takes the same parts off
 * again in that order. The reading helpers share one view and shorten it from the front, so the
 * calls in `ReadStringRecord` must follow the layout. The length counts bytes, not characters.
 */
#include "economy/ads/string_record.h"

#include <cstdint>
#include <stdexcept>

namespace tavora {
namespace {

using namespace std::string_view_literals;

// Record type 0, root object 1, header -1, version 1.0.
constexpr auto kHeader = "\x00\x01\x00\x00\x00\xFF\xFF\xFF\xFF\x01\x00\x00\x00\x00\x00\x00\x00"sv;
// Record type 6, object 1.
constexpr auto kStringObject = "\x06\x01\x00\x00\x00"sv;
constexpr auto kMessageEnd = "\x0B"sv;

// The length is written seven bits to a byte, lowest first; the high bit says that more follow.
constexpr int kGroupBits = 7;
constexpr unsigned kMoreFollow = 1 << kGroupBits;
constexpr int kMostGroups = 5;

std::string_view Take(std::string_view& bytes, std::uint64_t count) {
  // This test must come before `remove_prefix`, whose behaviour is undefined for a count larger
  // than the view.
  if (count > bytes.size()) throw std::runtime_error("the record is cut short");
  const std::string_view taken = bytes.substr(0, count);
  bytes.remove_prefix(count);
  return taken;
}

void Expect(std::string_view& bytes, std::string_view expected, const std::string& what) {
  if (Take(bytes, expected.size()) != expected) throw std::runtime_error("the record lacks its " + what);
}

std::uint64_t TakeLength(std::string_view& bytes) {
  std::uint64_t length = 0;
  for (int group = 0; group < kMostGroups; ++group) {
    const auto byte = static_cast<unsigned char>(Take(bytes, 1).front());
    // The bytes AC 02 give 44, then 2 << 7 = 256, together 300. Widening comes before the shift
    // because the fifth group reaches bit 34.
    length |= std::uint64_t{byte % kMoreFollow} << (group * kGroupBits);
    if (byte < kMoreFollow) return length;
  }
  throw std::runtime_error("the record's length does not end");
}

}  // namespace

std::string WriteStringRecord(std::string_view text) {
  std::string bytes(kHeader);
  bytes += kStringObject;
  size_t length = text.size();
  // The cast keeps the low eight bits: 300 | 128 is 0x1AC, so AC is written, and 300 >> 7 leaves 2
  // for the last byte.
  for (; length >= kMoreFollow; length >>= kGroupBits) bytes += static_cast<char>(length | kMoreFollow);
  bytes += static_cast<char>(length);
  return bytes.append(text).append(kMessageEnd);
}

std::string ReadStringRecord(std::string_view bytes) {
  Expect(bytes, kHeader, "header");
  Expect(bytes, kStringObject, "string");
  const std::uint64_t length = TakeLength(bytes);
  const std::string_view text = Take(bytes, length);
  Expect(bytes, kMessageEnd, "end");
  return std::string(text);
}

}  // namespace tavora
