/*
 * Turns SVG sources, PNG and JPEG bytes and font characters into RGBA bitmaps, and answers how far
 * a character advances the pen. Pictures pass through a stream over the caller's bytes to
 * `ToBitmap`, which copies the pixels out. Text starts at `FaceFor`, which picks a font and opens
 * it on demand; measuring and drawing then use separate handles, since drawing keeps changing its
 * handle's size and outline. Measured advances are kept for good, but just one rendered face is.
 */
#include "engine/host/sdl_rasterizer.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <unordered_map>

#include "engine/core/strings.h"
#include "engine/core/world.h"
#include "engine/host/sdl.h"
#include "engine/ui/bitmap_edits.h"

namespace tavora {
namespace {

// Metrics come in whole pixels, so they are taken at a large size.
constexpr int kMeasuringSize = 256;
// Ideographs and Hangul are never kerned.
constexpr char32_t kFirstUnkerned = 0x2E80;
constexpr char32_t kTabled = 128;
// Marks an advance not measured yet. NaN equals nothing, itself included, so it is tested with
// `std::isnan`; 0 would not do, being a possible advance.
constexpr float kUnmeasured = std::numeric_limits<float>::quiet_NaN();

using Font = Owned<TTF_Font, TTF_CloseFont>;

// Takes ownership of `loaded` and frees it on every path. A null surface, which is how a failed
// load arrives, gives an empty bitmap.
Bitmap ToBitmap(SDL_Surface* loaded) {
  const Surface original(loaded);
  const Surface rgba(original ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
  if (!rgba || rgba->w == 0) return {};
  Bitmap bitmap(rgba->w, rgba->h);
  // Row by row, because a surface's rows may be padded: `pitch` can exceed the width times 4.
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(bitmap.At(0, y), static_cast<const char*>(rgba->pixels) + y * rgba->pitch, rgba->w * 4);
  return bitmap;
}

// Reads `bytes` in place, so they must outlive the stream.
Owned<SDL_RWops, SDL_RWclose> Stream(std::string_view bytes) {
  return Owned<SDL_RWops, SDL_RWclose>(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
}

// Leaves `outline` set on the font, so whoever uses the font next must set its own.
Bitmap RenderTrimmed(TTF_Font* font, char32_t character, int outline) {
  TTF_SetFontOutline(font, outline);
  const Bitmap line = ToBitmap(TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255}));
  return Crop(line, VisibleBox(line));
}

// Lays the coverage of `part` over the middle of a white bitmap.
void StampCentered(Bitmap& onto, const Bitmap& part) {
  const int left = (onto.width - part.width) / 2, top = (onto.height - part.height) / 2;
  for (int y = 0; y < part.height; ++y) {
    for (int x = 0; x < part.width; ++x) {
      std::uint8_t& coverage = onto.At(left + x, top + y)[3];
      // Saturates where ring and face overlap: 200 and 100 make 255, where a plain byte would wrap
      // to 44.
      coverage = static_cast<std::uint8_t>(std::min(255, coverage + part.At(x, y)[3]));
    }
  }
}

int TextWidth(TTF_Font* font, std::u32string_view text) {
  int width = 0;
  TTF_SizeUTF8(font, EncodeUtf8(text).c_str(), &width, nullptr);
  return width;
}

int GlyphAdvance(TTF_Font* font, char32_t character) {
  int advance = 0;
  TTF_GlyphMetrics32(font, character, nullptr, nullptr, nullptr, nullptr, &advance);
  return advance;
}

// The library's own kerning query answers 0 for these fonts, so the pair is measured, between bars that hide bearings.
int Kerning(TTF_Font* font, char32_t first, char32_t second) {
  // The zero ends the string. If the four characters span 420 pixels, the bare bars 110 and the
  // two advances are 170 and 165, the kerning is 420 - 110 - 170 - 165 = -25.
  const char32_t pair[] = {U'|', first, second, U'|', 0};
  return TextWidth(font, pair) - TextWidth(font, U"||") - GlyphAdvance(font, first) - GlyphAdvance(font, second);
}

class SdlRasterizer : public Rasterizer {
 public:
  explicit SdlRasterizer(const std::vector<std::string>& paths) {
    if (paths.empty()) throw std::runtime_error("the settings name no font");
    for (const std::string& path : paths) faces.emplace_back().path = path;
    Checked(Open(faces.front()).measuring.get(), "cannot open the font " + paths.front());
  }

  // The library parses and rasterises each drawing with state of its own, and touches nothing of ours.
  Bitmap Svg(const std::string& source, int width, int height) override {
    const auto stream = Stream(source);
    return stream ? ToBitmap(IMG_LoadSizedSVG_RW(stream.get(), width, height)) : Bitmap{};
  }

  Bitmap Decode(std::string_view bytes) override {
    const auto stream = Stream(bytes);
    if (!stream) return {};
    if (IMG_isPNG(stream.get())) return ToBitmap(IMG_LoadPNG_RW(stream.get()));
    return IMG_isJPG(stream.get()) ? ToBitmap(IMG_LoadJPG_RW(stream.get())) : Bitmap{};
  }

  GlyphBitmap Glyph(char32_t character, int pixelSize, int outline) override {
    TTF_Font* font = FaceFor(character).drawing.get();
    TTF_SetFontSize(font, pixelSize);
    const Bitmap ring = outline > 0 ? RenderTrimmed(font, character, outline) : Bitmap{};
    // May come from the cache without touching the font, whose outline is then still the ring's;
    // hence the reset below.
    const Bitmap& face = FaceOf(font, character, pixelSize);
    if (face.pixels.empty()) return {};
    // The metrics are the face's.
    TTF_SetFontOutline(font, 0);
    int minX = 0, maxY = 0;
    TTF_GlyphMetrics32(font, character, &minX, nullptr, nullptr, &maxY, nullptr);

    // The spare 2 pixels leave a border of one around the larger part. A face 10 wide in a ring 14
    // wide gives 16, with the ring at 1 and the face at 3.
    Bitmap whole(std::max(face.width, ring.width) + 2, std::max(face.height, ring.height) + 2);
    for (size_t i = 0; i < whole.pixels.size(); i += 4) std::memset(&whole.pixels[i], 0xFF, 3);
    StampCentered(whole, ring);
    StampCentered(whole, face);
    // Moves the face's own corner out by the margin around it: with those widths, a `minX` of 2
    // becomes 2 - 3 = -1.
    const Vec2 offset{minX - (whole.width - face.width) / 2, maxY + (whole.height - face.height) / 2};
    return {std::move(whole), offset};
  }

  float Advance(char32_t character, char32_t next) override {
    if (character >= kFirstUnkerned || next >= kFirstUnkerned) next = 0;
    // 'A' before 'V' is at 65 * 128 + 86 = 8406. In the map the character fills the key's upper
    // half.
    float& advance = character < kTabled && next < kTabled
                         ? tabledAdvances[character * kTabled + next]
                         : advances.try_emplace(std::uint64_t{character} << 32 | next, kUnmeasured).first->second;
    if (!std::isnan(advance)) return advance;
    const Face& face = FaceFor(character);
    // Kerning is a matter of one font, so a pair drawn from two fonts gets none.
    const bool kerned = next != 0 && &FaceFor(next) == &face;
    TTF_Font* font = face.measuring.get();
    const int pixels = GlyphAdvance(font, character) + (kerned ? Kerning(font, character, next) : 0);
    return advance = static_cast<float>(pixels) / kMeasuringSize;
  }

  // `FaceFor` falls back to the first font when none has the character, so its answer is checked
  // again.
  bool HasGlyph(char32_t character) override { return Provides(FaceFor(character), character); }

 private:
  struct Library {
    Library() { TTF_Init(); }
    ~Library() { TTF_Quit(); }
  };
  struct Face {
    std::string path;
    bool tried = false;
    Font measuring, drawing;
  };

  // The fall-back fonts are large, and most players never need them.
  static Face& Open(Face& face) {
    if (std::exchange(face.tried, true)) return face;
    for (Font* font : {&face.measuring, &face.drawing}) {
      font->reset(TTF_OpenFont(face.path.c_str(), kMeasuringSize));
      if (*font) TTF_SetFontHinting(font->get(), TTF_HINTING_NONE);
    }
    return face;
  }
  static bool Provides(const Face& face, char32_t character) {
    return face.measuring && face.drawing && TTF_GlyphIsProvided32(face.measuring.get(), character);
  }
  Face& FaceFor(char32_t character) {
    for (Face& face : faces)
      if (Provides(Open(face), character)) return face;
    return faces.front();
  }

  // A text asks for each glyph's face and then for its outline, which is drawn around the same face.
  const Bitmap& FaceOf(TTF_Font* font, char32_t character, int pixelSize) {
    if (lastFace.font != font || lastFace.character != character || lastFace.pixelSize != pixelSize)
      lastFace = {font, character, pixelSize, RenderTrimmed(font, character, 0)};
    return lastFace.bitmap;
  }

  struct RenderedFace {
    const TTF_Font* font = nullptr;
    char32_t character = 0;
    int pixelSize = 0;
    Bitmap bitmap;
  };

  // Declared before the fonts, so that it is destroyed after them: they must be closed before
  // `TTF_Quit`.
  Library library;
  std::vector<Face> faces;
  RenderedFace lastFace;
  // Pairs of ASCII characters, which clocks and counters are made of, have a table of their own, so that a label
  // meeting a new pair of digits measures it without the heap.
  std::vector<float> tabledAdvances = std::vector<float>(kTabled * kTabled, kUnmeasured);
  std::unordered_map<std::uint64_t, float> advances;
};

}  // namespace

void ProvideRasterizer(const std::vector<std::string>& fontPaths) {
  World::Current().Provide<Rasterizer, SdlRasterizer>(fontPaths);
}

void WritePng(const Bitmap& bitmap, const Path& file) {
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(bitmap.pixels.data()),
                                                           bitmap.width, bitmap.height, 32, bitmap.width * 4,
                                                           SDL_PIXELFORMAT_RGBA32));
  if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) ThrowSdlError("cannot write " + file.string());
}

}  // namespace tavora
