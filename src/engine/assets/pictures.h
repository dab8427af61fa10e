// Pictures by name. A name is the stem of an SVG file anywhere under "art/", or a variant of one:
//   "chef#head"  only that top-level group, so that the parts of a rig can move
//   "oven@2"     skin 2: the groups "s<digits>-..." that list it, recoloured by the "palettes.txt" beside the file
// "art/aliases.json" gives further names to the same pictures.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/io/files.h"

namespace tavora {

/// Rows of RGBA bytes from the top, with straight alpha.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;

  Bitmap() = default;
  Bitmap(int width, int height) : width(width), height(height), pixels(static_cast<size_t>(width) * height * 4) {}
  std::uint8_t* At(int x, int y) { return &pixels[(static_cast<size_t>(y) * width + x) * 4]; }
  const std::uint8_t* At(int x, int y) const { return &pixels[(static_cast<size_t>(y) * width + x) * 4]; }
};

struct Picture {
  std::string name;
  /// In canvas units.
  Vec2 size{0};
  /// Where the drawing's own (0, 0) lies, as a pivot.
  Vec2 origin{0};
  /// Either a drawing or pixels.
  std::string svg;
  Bitmap bitmap;
  /// Grows when the pixels are replaced.
  int revision = 0;
};

class PictureLibrary {
 public:
  explicit PictureLibrary(const Path& artFolder);

  /// Valid as long as the world. An unknown name gives a placeholder and one warning.
  const Picture& Get(const std::string& name);
  bool Has(const std::string& name) const;
  /// Adds or replaces a picture made at run time, such as a download or a video frame.
  const Picture& SetBitmap(const std::string& name, Bitmap bitmap);
  /// The stems of all files, sorted.
  std::vector<std::string> Names() const;

 private:
  const Path* FileOf(const std::string& name) const;
  std::string Source(const std::string& name) const;

  std::map<std::string, Path> files;
  std::map<std::string, Picture> loaded;
};

PictureLibrary& Pictures();

}  // namespace tavora
