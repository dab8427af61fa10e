/*
 * Splits, trims, replaces and compares text byte by byte, and converts between UTF-8 and code
 * points. Decoding goes on after a malformed sequence.
 */
#include "engine/core/strings.h"

#include <algorithm>
#include <bit>
#include <cctype>

namespace tavora {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kLastCodePoint = 0x10FFFF;

// Needs a text that is not empty, and takes at least one byte, so the decoding loop ends.
char32_t TakeCodePoint(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  // The leading one bits give the length: 0xE2 has three, so two more bytes follow. None means
  // ASCII, one a stray trailing byte.
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kReplacement;
  char32_t code = lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    // The byte that does not fit is left in place, since it may begin the next character.
    if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
    code = code << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  return code > kLastCodePoint ? kReplacement : code;
}

}  // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  // "a,,b" gives "a" and "" here, and the rest, "b", after the loop.
  for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1))
    pieces.emplace_back(text.substr(0, end));
  pieces.emplace_back(text);
  return pieces;
}

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == text.npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
  // An empty `from` is found at every position, so the loop would not end.
  if (from.empty()) return text;
  // The search resumes after the inserted text, so a `to` that contains `from` is not replaced
  // again.
  for (size_t at = 0; (at = text.find(from, at)) != text.npos; at += to.size()) text.replace(at, from.size(), to);
  return text;
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string decoded;
  DecodeUtf8(text, decoded);
  return decoded;
}

void DecodeUtf8(std::string_view text, std::u32string& decoded) {
  decoded.clear();
  while (!text.empty()) decoded += TakeCodePoint(text);
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string encoded;
  for (const char32_t code : text) {
    // Each limit passed adds a byte: 0x20AC passes two, giving the lead 0xE0 | 2 and then 0x82 and
    // 0xAC.
    const int trailing = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
    constexpr char32_t kLeads[] = {0x00, 0xC0, 0xE0, 0xF0};
    encoded += static_cast<char>(kLeads[trailing] | code >> 6 * trailing);
    for (int i = trailing - 1; i >= 0; --i) encoded += static_cast<char>(0x80 | (code >> 6 * i & 0x3F));
  }
  return encoded;
}

}  // namespace tavora
