// The desktop window: it runs the current world's frames, with the mouse as a finger.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/math.h"

namespace tavora {

struct DrawList;

/// Throws, with one clear line, when there is no display to open a window on.
void RequireDisplay();

/// What the parts of one frame took, in seconds.
struct FrameTimes {
  /// The world's step: updates, routines and layout.
  double update = 0;
  /// Collecting the triangles into batches.
  double batching = 0;
  /// Handing them to the graphics driver, and presenting.
  double drawing = 0;
};

/// A portrait window on the current world.
class GameWindow {
 public:
  /// Opens at `size` pixels, or at a share of the display when that is 0.
  explicit GameWindow(const std::string& title, glm::ivec2 size = glm::ivec2{0});
  ~GameWindow();

  void SetIcon(const std::string& picture);
  /// Runs until the window is closed, a signal ends the process, or the world asks to quit, which it then tells the
  /// world; or else until `stop`, asked after every frame, answers true.
  void Run(const std::function<bool()>& stop = nullptr);
  /// Hands what the window has heard to the world.
  void HandleEvents();
  /// Steps the world by `seconds`, draws and presents, and does not wait for the next beat.
  FrameTimes Frame(double seconds);
  /// Returns once the last frame is really drawn.
  void Finish();
  /// The calls into the graphics driver that drew the last frame.
  int DrawCalls() const;
  /// The pictures and glyphs that the last frame copied to the graphics driver, having shown them for the first time.
  int PageUploads() const;
  const DrawList& LastFrame() const;

 private:
  class Parts;
  std::unique_ptr<Parts> parts;
};

/// Opens a portrait window and runs until it is closed, a signal ends the process, or the world asks to quit.
void RunInWindow(const std::string& title, const std::string& iconPicture);

}  // namespace tavora
