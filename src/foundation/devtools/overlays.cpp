/*
 * Draws frame timing and a log window with ImGui. Log lines are posted to the world before
 * `Append` stores them, and `OnGUI` shows them while `ShowWindow` is set. Drawing and hit testing
 * share `Position`, so both must use the same rectangle.
 */
#include "foundation/devtools/overlays.h"

#include <imgui.h>

#include "engine/ui/input.h"

namespace tavora {
namespace {

constexpr float kSmoothing = 0.1f;
constexpr float kVersionTop = 50;
constexpr float kWindowMargin = 10;
constexpr float kCloseButtonShare = 0.1f;

ImVec2 ToGui(Vec2 point) { return {point.x, point.y}; }

}  // namespace

// Moves a tenth of the way to the new frame time: 0.016 s followed by a 0.026 s frame gives 0.017.
void FPSDisplay::Update() { deltaTime += (Time().realDelta - deltaTime) * kSmoothing; }

void FPSDisplay::OnGUI() {
  const float size = std::floor(2 * Screen().size.y / 100);
  // The guard avoids dividing by zero while the average is still zero.
  const std::string timing = fmt::format("{:.1f} ms ({:.0f} fps)", deltaTime * 1000, deltaTime > 0 ? 1 / deltaTime : 0);
  ImDrawList& overlay = *ImGui::GetForegroundDrawList();
  overlay.AddText(nullptr, size, {0, 0}, IM_COL32_WHITE, timing.c_str());
  overlay.AddText(nullptr, size, {0, kVersionTop}, IM_COL32(255, 0, 0, 255), ("Version: " + Version).c_str());
}

void DebuggerWindow::Awake() {
  BecomeInstance();
  Position = {{kWindowMargin, std::floor(Screen().size.y / 2)}, Screen().size};
  raycastTarget = true;
  hitShape = [this](Vec2 local) {
    const Vec2 point = GetNode().ToScreen() * local;
    // `Position` counts y from the top, the screen point from the bottom: at height 1000, y 900
    // becomes 100.
    return ShowWindow && Position.Contains({point.x, Screen().size.y - point.y});
  };
  // Lines come from any thread.
  World::Current().log.Listen(*this, [self = Ref(this)](LogLevel, const std::string& line) {
    // The window may be gone by the time this runs, hence the test of `self`.
    World::Current().Post([self, line] {
      if (self) self->Append(line);
    });
  });
}

void DebuggerWindow::Append(const std::string& line) {
  Log += line + "\n";
  if (AutoShow) ShowWindow = true;
}

void DebuggerWindow::Update() {
  if (Input().KeyPressed(OpenKey)) ShowWindow = true;
}

void DebuggerWindow::OnGUI() {
  if (!ShowWindow) return;
  ImGui::SetNextWindowPos(ToGui(Position.min), ImGuiCond_Appearing);
  ImGui::SetNextWindowSize(ToGui(Position.Size()));
  ImGui::Begin("##100", nullptr, ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize);
  const Vec2 corner{ImGui::GetWindowPos().x, ImGui::GetWindowPos().y};
  // Follows a dragged window, so that hit testing keeps up with it.
  Position = {corner, corner + Position.Size()};
  if (ImGui::Button("X", ToGui(Position.Size() * kCloseButtonShare))) {
    ShowWindow = false;
    // Closing discards the text, so the window reopens with only later lines.
    Log.clear();
  }
  ImGui::BeginChild("ScrollView", {}, false, ImGuiWindowFlags_HorizontalScrollbar);
  ImGui::TextUnformatted(Log.data(), Log.data() + Log.size());
  ImGui::EndChild();
  ImGui::End();
}

}  // namespace tavora
