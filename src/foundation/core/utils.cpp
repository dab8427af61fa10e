/*
 * Converts between dates and seconds since kEpoch, narrows doubles to int and combines text with a
 * key. The duration helpers in the header all narrow through Saturated before they divide.
 */
#include "foundation/core/utils.h"

#include <climits>
#include <cmath>

#include "engine/core/strings.h"

namespace tavora::Utils {
namespace {

constexpr DateTime kEpoch{946'684'800};  // 2000-01-01 00:00
constexpr char32_t kFirstPair = 0x10000;
constexpr int kBitsPerHalf = 10;

}  // namespace

double ConvertToUnixTime(DateTime dateTime) { return dateTime - kEpoch; }

DateTime ConvertFromUnixTime(double timeStamp) { return kEpoch.AddSeconds(timeStamp); }

int Saturated(double value) {
  // NaN is tested first, since clamping leaves it as it is and casting it to int is undefined. 3e9
  // gives 2147483647.
  return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, INT_MIN, INT_MAX));
}

std::string XOROperator(std::string_view text, std::string_view key) {
  std::u32string characters = DecodeUtf8(text);
  size_t unit = 0;
  // Each call uses up one key character and wraps at the end, so the key must not be empty.
  const auto nextKey = [&] { return static_cast<char32_t>(key.at(unit++ % key.size())); };
  for (char32_t& character : characters) {
    if (character < kFirstPair) {
      character ^= nextKey();
      continue;
    }
    // Two units, which carry ten bits each; a 7-bit key changes only those bits.
    const char32_t high = nextKey() << kBitsPerHalf;
    // With 0x41 for both key characters, 0x1F600 has the offset 0xF600, which becomes 0x1F241, and
    // the result is 0x2F241.
    character = kFirstPair + ((character - kFirstPair) ^ high ^ nextKey());
  }
  return EncodeUtf8(characters);
}

}  // namespace tavora::Utils
