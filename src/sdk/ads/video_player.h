// Pictures that are made while the program runs, and what the video view needs of a player.
#pragma once

#include "engine/assets/pictures.h"
#include "engine/core/component.h"

namespace tavora::vek {

/// A picture of the library under a name of its own. Its pixels are released with it.
class Texture : public Tracked {
 public:
  explicit Texture(Bitmap bitmap);
  ~Texture() override { SetPixels({1, 1}); }

  const std::string& Name() const { return name; }
  void SetPixels(Bitmap bitmap) { library.SetBitmap(name, std::move(bitmap)); }

 private:
  PictureLibrary& library = Pictures();
  std::string name;
};

/// Takes a video's frames, which are shrunk to fit its size. It is clear until the first one.
class RenderTexture : public Texture {
 public:
  RenderTexture(int width, int height) : Texture({1, 1}), width(width), height(height) {}

  const int width, height;
};

/// The decoder is the application's to bring, so that a game without in-house videos does not link one.
class VideoPlayer : public Component {
 public:
  /// Plays a local file into `target` for as long as that lasts. A file that cannot be decoded is a warning.
  virtual void Play(const Path& file, Ref<RenderTexture> target) = 0;
};

}  // namespace tavora::vek
