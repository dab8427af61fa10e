/*
 * Runs Dear ImGui on the engine's own touch input and painter. The constructor makes the context
 * and turns the font atlas into a picture. Each LateUpdate then feeds in screen size, time and
 * touch and builds a frame, which Draw replays triangle by triangle. Each of these selects its own
 * context first, since ImGui keeps the current one in a global.
 */
#include "engine/ui/immediate_gui.h"

#include <imgui.h>

#include "engine/ui/input.h"
#include "engine/ui/painter.h"

namespace tavora {
namespace {

const Picture& MakeFontPicture() {
  unsigned char* pixels = nullptr;
  int width = 0, height = 0;
  ImGui::GetIO().Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
  Bitmap bitmap(width, height);
  std::copy_n(pixels, bitmap.pixels.size(), bitmap.pixels.begin());
  return Pictures().SetBitmap("immediate_gui_font", std::move(bitmap));
}

void Paint(Painter& painter, const AtlasRegion& font, const ImDrawList& list, const ImDrawCmd& command) {
  const float height = Screen().size.y;
  // ImGui's clip runs down from the top, the painter's up from the bottom: on a screen 600 high,
  // 100 to 250 becomes 350 to 500. Vertex positions need no flip, as Triangle takes them from the
  // top left.
  painter.clip = {{command.ClipRect.x, height - command.ClipRect.w}, {command.ClipRect.z, height - command.ClipRect.y}};
  std::array<Vertex, 3> triangle;
  for (unsigned i = 0; i < command.ElemCount; ++i) {
    const ImDrawVert& corner =
        list.VtxBuffer[static_cast<int>(command.VtxOffset) + list.IdxBuffer[command.IdxOffset + i]];
    triangle[i % 3] = {{corner.pos.x, corner.pos.y},
                       std::bit_cast<std::array<std::uint8_t, 4>>(corner.col),
                       font.uv.min + Vec2{corner.uv.x, 1 - corner.uv.y} * font.uv.Size()};
    if (i % 3 == 2) painter.Triangle(font.page, triangle);
  }
}

}  // namespace

ImmediateGui::ImmediateGui() : context(ImGui::CreateContext(), ImGui::DestroyContext) {
  ImGui::SetCurrentContext(context.get());
  ImGui::GetIO().IniFilename = nullptr;
  font = &MakeFontPicture();
}

ImmediateGui::~ImmediateGui() = default;

void ImmediateGui::LateUpdate() {
  ImGui::SetCurrentContext(context.get());
  ImGuiIO& io = ImGui::GetIO();
  const auto& touch = Input().CurrentTouch();
  io.DisplaySize = {Screen().size.x, Screen().size.y};
  // NewFrame needs a positive time step, even when no time has passed.
  io.DeltaTime = std::max(Time().realDelta, 1e-4f);
  // In the Ended frame the button is up but the position is still set, so ImGui sees the release
  // where the finger left.
  io.MouseDown[0] = touch && touch->phase != TouchPhase::Ended;
  if (touch) io.MousePos = {touch->position.x, Screen().size.y - touch->position.y};
  ImGui::NewFrame();
  Guarded("a developer tool", [this] { OnGUI(); });
  ImGui::Render();
}

void ImmediateGui::Draw(Painter& painter, const Rect&) {
  ImGui::SetCurrentContext(context.get());
  const ImDrawData* frame = ImGui::GetDrawData();
  // Null until the first Render.
  if (!frame) return;
  const AtlasRegion& region = painter.Raster(*font, 1, false);
  for (const ImDrawList* list : std::span(frame->CmdLists, frame->CmdListsCount))
    for (const ImDrawCmd& command : list->CmdBuffer) Paint(painter, region, *list, command);
}

}  // namespace tavora
