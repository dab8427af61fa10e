/*
 * Turns rich text into one Character for each code point or sprite, with its colour, its advance
 * and whether a line may break after it, then cuts the row into lines. Shape does the work that
 * does not depend on width, so Text::Wrap can call BreakLines at one size after another without
 * shaping again. Lines are index ranges into the characters, so they hold only until those are
 * shaped anew.
 */
#include "engine/ui/text_layout.h"

#include <linebreak.h>

#include <charconv>

#include "engine/core/strings.h"
#include "engine/core/world.h"
#include "engine/ui/rasterizer.h"

namespace tavora {
namespace {

constexpr char32_t kSpriteCharacter = 0xFFFC;
constexpr float kSpriteAdvance = 1.3f;

std::optional<Color> ParseColor(std::string_view digits) {
  std::uint32_t bits = 0;
  if (std::from_chars(digits.begin(), digits.end(), bits, 16).ptr != digits.end()) return std::nullopt;
  // With eight digits the last two are the alpha: FF800080 gives the colour FF8000 at 128 / 255,
  // about half.
  return digits.size() == 8 ? Color::Hex(bits >> 8, static_cast<float>(bits & 0xFF) / 255) : Color::Hex(bits);
}

struct Parser {
  std::vector<Character>& characters;
  // Colours do not nest: a closing tag returns to none, which is the label's own colour, even
  // inside an outer colour tag.
  std::optional<Color> color;

  void Add(char32_t code, const Picture* sprite = nullptr) { characters.push_back({code, sprite, color}); }

  // False for what only looks like a tag.
  bool Apply(const std::string& tag) {
    constexpr std::string_view kColor = "color=#", kSprite = "sprite=";
    if (tag.starts_with(kColor))
      color = ParseColor(std::string_view(tag).substr(kColor.size()));
    else if (tag == "/color")
      color.reset();
    else if (tag.starts_with(kSprite))
      Add(kSpriteCharacter, &Pictures().Get(tag.substr(kSprite.size())));
    else
      return false;
    return true;
  }

  void Parse(std::u32string_view text) {
    for (size_t i = 0; i < text.size(); ++i) {
      // A `<` that starts no tag is added as text and the search resumes right after it, so
      // "a<b>c" keeps all five characters.
      const size_t close = text[i] == U'<' ? text.find(U'>', i) : text.npos;
      if (close != text.npos && Apply(EncodeUtf8(text.substr(i + 1, close - i - 1))))
        i = close;
      else
        Add(text[i]);
    }
  }
};

bool IsHangul(char32_t code) { return code >= 0xAC00 && code <= 0xD7A3; }

void MarkBreaks(std::vector<Character>& characters, std::vector<utf32_t>& codes, std::vector<char>& breaks) {
  codes.clear();
  // Korean reads better broken between words only, as Latin text is.
  for (const Character& character : characters) codes.push_back(IsHangul(character.code) ? U'a' : character.code);
  breaks.resize(codes.size());
  set_linebreaks_utf32(codes.data(), codes.size(), nullptr, breaks.data());
  // Forced breaks are not marked, since BreakLines looks for the newline itself.
  for (size_t i = 0; i < characters.size(); ++i) characters[i].canBreakAfter = breaks[i] == LINEBREAK_ALLOWBREAK;
}

// Blanks at the end of a line take no room, unless it is the last: padding there keeps a label's width steady.
TextLine MakeLine(const std::vector<Character>& characters, size_t first, size_t end) {
  size_t last = end;
  while (end < characters.size() && last > first && !characters[last - 1].Visible()) --last;
  TextLine line{first, end};
  for (size_t i = first; i < last; ++i) line.width += characters[i].advance;
  return line;
}

}  // namespace

void TextShaper::Shape(std::string_view richText, std::vector<Character>& characters) {
  characters.clear();
  DecodeUtf8(richText, decoded);
  Parser{characters}.Parse(decoded);
  if (characters.empty()) return;
  MarkBreaks(characters, codes, breaks);
  auto& fonts = Service<Rasterizer>();
  for (size_t i = 0; i < characters.size(); ++i) {
    Character& character = characters[i];
    if (character.code == U'\n') continue;
    // Before a blank or the end, 0 stands for no neighbour to kern against.
    const char32_t next = i + 1 < characters.size() && characters[i + 1].Visible() ? characters[i + 1].code : 0;
    character.advance = character.sprite ? kSpriteAdvance : fonts.Advance(character.code, next);
  }
}

std::vector<Character> ShapeText(const std::string& richText) {
  std::vector<Character> characters;
  TextShaper().Shape(richText, characters);
  return characters;
}

bool BreakLines(const std::vector<Character>& characters, float width, std::vector<TextLine>& lines) {
  lines.clear();
  bool wholeWords = true;
  size_t first = 0, lastBreak = 0;
  float used = 0;
  for (size_t i = 0; i < characters.size(); ++i) {
    const Character& character = characters[i];
    used += character.advance;
    // Blanks may run past the width without starting a line. Requiring `i > first` leaves each
    // line at least one character, so the loop moves on even when the width is zero or negative.
    const bool overflows = used > width && character.Visible() && i > first;
    if (!overflows && character.code != U'\n') {
      if (character.canBreakAfter) lastBreak = i + 1;
      continue;
    }
    wholeWords = wholeWords && (!overflows || lastBreak > first);
    // With advances of 1 and a width of 4, "ab cd" overflows at "d" and is cut after the blank, at
    // 3; "abcdef" has no break to go back to, so it is cut at 4 and `wholeWords` turns false.
    const size_t end = !overflows ? i + 1 : lastBreak > first ? lastBreak : i;
    lines.push_back(MakeLine(characters, first, end));
    first = end;
    i = end - 1;
    used = 0;
  }
  // Added even when empty, so `lines` has at least one entry, which Text::Fit needs to find the
  // widest.
  lines.push_back(MakeLine(characters, first, characters.size()));
  return wholeWords;
}

}  // namespace tavora
