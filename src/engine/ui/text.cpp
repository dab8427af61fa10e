/*
 * Shapes a label's string when it changes, breaks it into lines when its box or font size changes,
 * and paints it from glyph regions copied out of the atlas. Layout comes in through TextFitter,
 * and Fit then settles `lines` and `shownSize`, which drawing only reads. Since a new string
 * empties `lines`, it shows nothing until the next Fit. Drawing also waits until the atlas has
 * given every visible glyph at the wanted size.
 */
#include "engine/ui/text.h"

#include "engine/assets/localization.h"
#include "engine/ui/painter.h"

namespace tavora {
namespace {

// In font sizes.
constexpr float kBaselineBelowMiddle = 0.37f;
constexpr float kOutlineWidth = 0.12f;
constexpr float kShadowDrop = 0.07f;
constexpr float kThickening = 0.02f;
constexpr float kSpriteSize = 1.25f;

constexpr float kThickenFromSize = 30;
constexpr float kShrinkStep = 0.95f;
constexpr float kSmallestShrinkage = 0.4f;
// Glyphs are rasterised larger than drawn, which keeps them smooth at any fraction of a pixel.
constexpr float kOversampling = 1.6f;
constexpr float kLargestGlyph = 256;

// Rounds up to a third of an octave, between 16 and 256 pixels, so that a text whose scale changes
// a little goes on using the same glyphs. A wanted size of 36 becomes 57.6 with oversampling,
// which is 17.5 thirds, rounded up to 18, and gives 64.
int GlyphPixelSize(float wanted) {
  const float step = std::ceil(3 * std::log2(std::clamp(wanted * kOversampling, 16.0f, kLargestGlyph)));
  return static_cast<int>(std::exp2(step / 3));
}

// Copies a glyph that the atlas holds. False while it has yet to be rasterised.
bool Hold(const AtlasRegion* glyph, AtlasRegion& into) {
  if (!glyph) return false;
  into = *glyph;
  return true;
}

class TextFitter : public SelfSizing {
 public:
  explicit TextFitter(Text& text) : text(text) {}
  bool FillsWidth() const override { return text && text->sizing == Text::Sizing::Paragraph; }
  bool Shrinks() const override { return text && text->sizing == Text::Sizing::Line; }
  void SizeSelf(float widthLimit) override {
    if (text) text->Fit(widthLimit);
  }

 private:
  Ref<Text> text;
};

}  // namespace

Text::Text(TextStyle style, Sizing sizing)
    : fontSize(style.size), outline(style.outline), align(style.align), sizing(sizing), shownSize(style.size) {
  color = style.color;
}

void Text::OnAdded() {
  Graphic::OnAdded();
  GetNode().Add<TextFitter>(*this);
}

void Text::SetText(std::string richText) {
  // With no key, Fit leaves this text alone when the language changes.
  key.clear();
  Show(std::move(richText));
}

void Text::SetKey(std::string newKey, std::vector<std::string> newArguments) {
  key = std::move(newKey);
  arguments = std::move(newArguments);
  language = &Locale().Current();
  Show(key.empty() ? "" : Tr(key, arguments));
}

void Text::Show(std::string richText) {
  // An equal text keeps its characters, and with them their tints, its lines and its glyphs.
  if (richText == text) return;
  text = std::move(richText);
  shaper.Shape(text, characters);
  lines.clear();
  // Its size of 0 pixels matches no wanted size, which is at least 16, so HasGlyphs has to fill
  // `heldGlyphs` again for the new characters.
  glyphsHeld = {};
}

float Text::BlockHeight() const { return static_cast<float>(lines.size()) * kLineHeight; }
float Text::Margin() const { return outline.a > 0 ? kOutlineWidth : 0; }

void Text::Wrap(Vec2 box) {
  if (!lines.empty() && box == wrappedBox && fontSize == wrappedFontSize) return;
  wrappedBox = box;
  wrappedFontSize = fontSize;
  // Each try takes 95% of the size before, which makes room for more on a line and lowers the
  // block. The last try is the 18th step, at about 0.397 of `fontSize`, and its lines stay even if
  // they do not fit. A single line passes whatever its height, so only its width can shrink it.
  for (shownSize = fontSize;; shownSize *= kShrinkStep) {
    const bool wholeWords = BreakLines(characters, box.x / shownSize - 2 * Margin(), lines);
    const bool fits = wholeWords && (lines.size() == 1 || BlockHeight() * shownSize <= box.y);
    if (fits || Shrinkage() < kSmallestShrinkage) return;
  }
}

void Text::Fit(float widthLimit) {
  if (!key.empty() && language != &Locale().Current()) SetKey(key, arguments);
  Node& node = GetNode();
  if (sizing == Sizing::Box) return Wrap(node.Size());
  if (sizing == Sizing::Paragraph) {
    Wrap({node.Size().x, kUnlimited});
    return node.SetSize({node.Size().x, BlockHeight() * shownSize});
  }
  Wrap(Vec2{kUnlimited});
  const float width = std::ranges::max(lines, {}, &TextLine::width).width + 2 * Margin();
  shownSize = width > 0 ? std::clamp(std::min(widthLimit, maxWidth) / width, 1.0f, fontSize) : fontSize;
  node.SetSize({width * shownSize, BlockHeight() * fontSize});
}

void Text::Draw(Painter& painter, const Rect& rect) {
  if (characters.empty() || painter.transform.Bounds(rect).Intersection(painter.clip).Empty()) return;
  // A text appears whole, in the frame whose share of rasterising reaches its last glyph.
  if (!HasGlyphs(painter)) return;
  // Each pass covers the whole text before the next begins, so no outline lies over a neighbour's
  // face.
  if (outline.a > 0) {
    DrawPass(painter, rect, Pass::Shadow);
    DrawPass(painter, rect, Pass::Outline);
  }
  DrawPass(painter, rect, Pass::Face);
}

Text::GlyphsHeld Text::GlyphsWanted(const Painter& painter) const {
  const int pixels = GlyphPixelSize(shownSize * painter.detail);
  const auto grown = [pixels](float growth) {
    return static_cast<int>(std::lround(growth * static_cast<float>(pixels)));
  };
  // Judged by `fontSize`, so shrinking to fit does not switch thickening off. At 64 pixels the
  // face grows by 1.28, rounded to 1, and the outline by 0.14 * 64 = 8.96, rounded to 9.
  const float thickening = fontSize >= kThickenFromSize ? kThickening : 0;
  GlyphsHeld wanted{painter.atlas.Generation(), {pixels, grown(thickening)}, {}};
  if (outline.a > 0) wanted.outline = {pixels, grown(kOutlineWidth + thickening)};
  return wanted;
}

// Rasterises what the atlas lacks, as far as this frame's share allows. The shadow's glyphs are the outline's.
bool Text::HasGlyphs(Painter& painter) {
  const bool outlined = outline.a > 0;
  const GlyphsHeld wanted = GlyphsWanted(painter);
  if (glyphsHeld == wanted) return true;
  const size_t count = characters.size();
  heldGlyphs.assign(outlined ? 2 * count : count, {});
  bool held = true;
  for (size_t i = 0; i < count; ++i) {
    const Character& character = characters[i];
    if (character.sprite || !character.Visible()) continue;
    // `&=` does not short-circuit, so one missing glyph does not keep the rest from being asked
    // for in the same frame.
    held &= Hold(painter.atlas.Glyph(character.code, wanted.face.pixels, wanted.face.outline), heldGlyphs[i]);
    if (!outlined) continue;
    held &=
        Hold(painter.atlas.Glyph(character.code, wanted.outline.pixels, wanted.outline.outline), heldGlyphs[count + i]);
  }
  if (held) glyphsHeld = wanted;
  return held;
}

// Drawn only once HasGlyphs has held this frame's glyphs, so `glyphsHeld` gives their size.
void Text::DrawPass(Painter& painter, const Rect& rect, Pass pass) const {
  const int pixels = (pass == Pass::Face ? glyphsHeld.face : glyphsHeld.outline).pixels;
  const float unitsPerPixel = shownSize / static_cast<float>(pixels);
  const float share = align == Align::Start ? 0 : align == Align::End ? 1 : 0.5f;
  const float drop =
      (kLineHeight - BlockHeight()) / 2 + kBaselineBelowMiddle + (pass == Pass::Shadow ? kShadowDrop : 0);
  Vec2 pen{0, rect.Center().y - drop * shownSize};
  for (const TextLine& line : lines) {
    pen.x = rect.min.x + Margin() * shownSize + (rect.Size().x - (line.width + 2 * Margin()) * shownSize) * share;
    for (size_t i = line.first; i < line.end; pen.x += characters[i++].advance * shownSize) {
      const Character& character = characters[i];
      const Color opacity = kWhite.WithAlpha(color.a * character.tint.a);
      if (character.sprite && pass == Pass::Face) {
        const Vec2 size{kSpriteSize * shownSize};
        const Rect target = Rect::Around(pen + Vec2{character.advance / 2, kBaselineBelowMiddle} * shownSize, size);
        const AtlasRegion& region = painter.Raster(*character.sprite, size.x / character.sprite->size.x, false);
        painter.Blit(region, {Vec2{0}, Vec2{1}}, target, opacity);
      } else if (!character.sprite && character.Visible()) {
        // Both alphas are set to 1 here because `opacity` already carries them; otherwise they
        // would count twice. The alpha of a colour tag stays, and fades the face alone.
        const Color face = character.color.value_or(color.WithAlpha(1)) * character.tint.WithAlpha(1);
        const AtlasRegion& glyph = heldGlyphs[pass == Pass::Face ? i : characters.size() + i];
        const Rect target{pen + glyph.covers.min * unitsPerPixel, pen + glyph.covers.max * unitsPerPixel};
        painter.Quad(glyph.page, glyph.uv, target, (pass == Pass::Face ? face : outline) * opacity);
      }
    }
    pen.y -= kLineHeight * shownSize;
  }
}

}  // namespace tavora
