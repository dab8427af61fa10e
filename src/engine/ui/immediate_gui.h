// Dear ImGui over the whole screen, drawn by our own painter. For developer tools.
#pragma once

#include <memory>

#include "engine/ui/graphic.h"

struct ImGuiContext;

namespace tavora {

struct Picture;

/// Give it a node that covers the screen. ImGui's coordinates are pixels from the top left.
class ImmediateGui : public Graphic {
 public:
  ImmediateGui();
  ~ImmediateGui() override;
  void Draw(Painter& painter, const Rect& rect) override;

 protected:
  /// Called each frame, between ImGui's `NewFrame` and `Render`.
  virtual void OnGUI() = 0;

 private:
  void LateUpdate() final;

  std::unique_ptr<ImGuiContext, void (*)(ImGuiContext*)> context;
  const Picture* font;
};

}  // namespace tavora
