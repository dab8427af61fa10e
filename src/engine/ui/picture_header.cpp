#include "engine/ui/picture_header.h"

#include <algorithm>
#include <cstdint>

namespace tavora {
namespace {

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1A\n";
// The signature, then the first chunk's length and its type "IHDR", then its width and height.
constexpr size_t kPngSizeOffset = 16;
constexpr std::uint8_t kMarker = 0xFF;
constexpr std::uint8_t kStartOfImage = 0xD8;

std::uint32_t BigEndian(std::string_view bytes, size_t at, size_t count) {
  std::uint32_t value = 0;
  for (size_t i = 0; i < count; ++i) value = value << 8 | static_cast<std::uint8_t>(bytes[at + i]);
  return value;
}

std::optional<PictureSize> PngSize(std::string_view bytes) {
  if (bytes.size() < kPngSizeOffset + 8 || bytes.substr(12, 4) != "IHDR") return std::nullopt;
  const std::uint32_t width = BigEndian(bytes, kPngSizeOffset, 4), height = BigEndian(bytes, kPngSizeOffset + 4, 4);
  // PNG allows up to 2^31 - 1; anything above reads as the most.
  constexpr std::uint32_t kMost = 0x7FFFFFFF;
  return PictureSize{static_cast<int>(std::min(width, kMost)), static_cast<int>(std::min(height, kMost))};
}

// A start-of-frame segment is any of C0 to CF but C4 (Huffman tables), C8 (reserved) and CC (arithmetic coding).
bool IsStartOfFrame(std::uint8_t marker) {
  return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Markers without a length: the restart markers, the start of the image and the temporary marker.
bool StandsAlone(std::uint8_t marker) { return (marker >= 0xD0 && marker <= 0xD8) || marker == 0x01; }

std::optional<PictureSize> JpegSize(std::string_view bytes) {
  size_t at = 2;
  while (at + 4 <= bytes.size()) {
    if (static_cast<std::uint8_t>(bytes[at]) != kMarker) return std::nullopt;
    const auto marker = static_cast<std::uint8_t>(bytes[at + 1]);
    if (marker == kMarker) {  // Fill bytes before a marker.
      ++at;
      continue;
    }
    if (StandsAlone(marker)) {
      at += 2;
      continue;
    }
    const std::uint32_t length = BigEndian(bytes, at + 2, 2);
    // The length, the sample precision, then the height and the width.
    if (IsStartOfFrame(marker))
      return at + 9 <= bytes.size() ? std::optional(PictureSize{static_cast<int>(BigEndian(bytes, at + 7, 2)),
                                                                static_cast<int>(BigEndian(bytes, at + 5, 2))})
                                    : std::nullopt;
    if (length < 2) return std::nullopt;
    at += 2 + length;
  }
  return std::nullopt;
}

}  // namespace

std::optional<PictureSize> ReadPictureSize(std::string_view bytes) {
  if (bytes.starts_with(kPngSignature)) return PngSize(bytes);
  if (bytes.size() >= 2 && static_cast<std::uint8_t>(bytes[0]) == kMarker &&
      static_cast<std::uint8_t>(bytes[1]) == kStartOfImage)
    return JpegSize(bytes);
  return std::nullopt;
}

}  // namespace tavora
