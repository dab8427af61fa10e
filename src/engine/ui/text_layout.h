// Turns rich text into characters and breaks them into lines. Lengths are in font sizes.
//
// Tags: <color=#RRGGBB> or <color=#RRGGBBAA> ... </color>, and <sprite=name> for a picture that stands as a character.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace tavora {

struct Picture;

struct Character {
  char32_t code = 0;
  const Picture* sprite = nullptr;
  std::optional<Color> color;
  float advance = 0;
  bool canBreakAfter = false;
  /// Multiplies the colour, for reveals.
  Color tint = kWhite;

  bool Visible() const { return code != U' ' && code != U'\n' && code != U'\u00A0' && code != U'\u3000'; }
};

struct TextLine {
  size_t first = 0;
  size_t end = 0;
  float width = 0;
};

/// Turns rich text into characters, keeping its buffers from one text to the next: a label that changes often, such
/// as a countdown, re-shapes without the heap once it has shown its longest text.
class TextShaper {
 public:
  /// Fills `characters`, reusing their storage.
  void Shape(std::string_view richText, std::vector<Character>& characters);

 private:
  std::u32string decoded;
  std::vector<std::uint32_t> codes;
  std::vector<char> breaks;
};

std::vector<Character> ShapeText(const std::string& richText);
/// Fills `lines`. False when a word had to be cut to fit.
bool BreakLines(const std::vector<Character>& characters, float width, std::vector<TextLine>& lines);

}  // namespace tavora
