// A rich text label that wraps or shrinks to fit in every language. The tags are listed in text_layout.h.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/text_layout.h"

namespace tavora {

struct AtlasRegion;

struct Language;

struct TextStyle {
  float size = 36;
  Color color = kWhite;
  /// A visible outline also drops a shadow.
  Color outline = kClear;
  Align align = Align::Center;

  constexpr TextStyle Sized(float newSize) const { return {newSize, color, outline, align}; }
  constexpr TextStyle Colored(Color newColor) const { return {size, newColor, outline, align}; }
  constexpr TextStyle Outlined(Color newOutline) const { return {size, color, newOutline, align}; }
  constexpr TextStyle Aligned(Align newAlign) const { return {size, color, outline, newAlign}; }
};

class Text : public Graphic {
 public:
  enum class Sizing {
    /// The node takes the text's size. The text shrinks to `maxWidth` and to the room in its row or column.
    Line,
    /// Wraps at the node's width; the height follows.
    Paragraph,
    /// Wraps, then shrinks, to stay in the node's rectangle.
    Box,
  };

  /// In font sizes.
  static constexpr float kLineHeight = 1.25f;

  explicit Text(TextStyle style = {}, Sizing sizing = Sizing::Line);
  void OnAdded();

  float fontSize;
  Color outline;
  Align align;
  Sizing sizing;
  float maxWidth = kUnlimited;

  void SetText(std::string richText);
  void SetText(int number) { SetText(std::to_string(number)); }
  /// Shows the translation of `key` and follows changes of language, until the next `SetText`.
  void SetKey(std::string key, std::vector<std::string> arguments = {});
  const std::string& GetText() const { return text; }
  /// Without the tags. Their tints last until the text changes.
  std::vector<Character>& Characters() { return characters; }
  /// The share of `fontSize` that is left after shrinking.
  float Shrinkage() const { return shownSize / fontSize; }

  void Fit(float widthLimit);
  void Draw(Painter& painter, const Rect& rect) override;

 private:
  enum class Pass { Shadow, Outline, Face };
  /// The size of a pass's glyphs on the atlas.
  struct GlyphSize {
    int pixels = 0, outline = 0;
    bool operator==(const GlyphSize&) const = default;
  };
  /// What the atlas held all the glyphs for, when it last did.
  struct GlyphsHeld {
    int atlasGeneration = -1;
    GlyphSize face, outline;
    bool operator==(const GlyphsHeld&) const = default;
  };
  void Show(std::string richText);
  void Wrap(Vec2 box);
  float BlockHeight() const;
  float Margin() const;
  /// The glyphs that this frame's size asks of the atlas.
  GlyphsHeld GlyphsWanted(const Painter& painter) const;
  bool HasGlyphs(Painter& painter);
  void DrawPass(Painter& painter, const Rect& rect, Pass pass) const;

  std::string text, key;
  std::vector<std::string> arguments;
  const Language* language = nullptr;
  TextShaper shaper;
  std::vector<Character> characters;
  std::vector<TextLine> lines;
  float shownSize;
  /// The box and font size that `lines` were broken for.
  Vec2 wrappedBox{-1};
  float wrappedFontSize = 0;
  GlyphsHeld glyphsHeld;
  /// While `glyphsHeld` stands, each character's glyph on the atlas, then each one's outline: a steady frame draws
  /// from these without looking each glyph up. Copies, side by side, since the atlas keeps its glyphs scattered over
  /// the heap, where a frame would wait on each one.
  std::vector<AtlasRegion> heldGlyphs;
};

}  // namespace tavora
