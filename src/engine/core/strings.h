// Small text helpers that the standard library lacks.
#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavora {

/// Keeps empty pieces, so the result is never empty.
std::vector<std::string> Split(std::string_view text, char separator);
std::string_view Trim(std::string_view text);
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);
/// In ASCII letters.
bool EqualIgnoringCase(std::string_view a, std::string_view b);

/// None unless the whole text, blanks aside, is a number that `T` holds.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
  text = Trim(text);
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

/// Bytes that are not UTF-8 become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
/// Into `decoded`, reusing its storage.
void DecodeUtf8(std::string_view text, std::u32string& decoded);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace tavora
