// Takes pictures of the current world without a display.
#pragma once

#include <memory>

#include "engine/assets/pictures.h"

namespace tavora {

struct DrawList;

class Offscreen {
 public:
  Offscreen();
  ~Offscreen();

  Bitmap Capture();
  const DrawList& LastFrame() const;

 private:
  struct Parts;
  std::unique_ptr<Parts> parts;
};

}  // namespace tavora
