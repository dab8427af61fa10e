#include "engine/host/renderer.h"

#include <malloc.h>

#include "engine/core/world.h"

namespace tavora {
namespace {

constexpr SDL_Color kBackground{0x28, 0x14, 0x0E, 0xFF};
// Rasterising what a new screen shows is spread over frames of about this much of it each, less what the frame's
// update took, so that a screen built in one frame is not also rasterised in full in it.
constexpr double kRasterSecondsPerFrame = 0.008;
constexpr double kLeastRasterSeconds = 0.002;
// Blocks of this size or more are mapped apart from the heap, and so go back to the system as soon as they are freed.
constexpr int kLargeBlock = 1 << 20;

SDL_Renderer* CreateRenderer(SDL_Window* window) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  return Checked(SDL_CreateRenderer(window, -1, SDL_RENDERER_TARGETTEXTURE | SDL_RENDERER_PRESENTVSYNC), "cannot draw");
}

}  // namespace

Renderer::Renderer(SDL_Window* window) : window(window), painter(Service<Rasterizer>()) {
  painter.atlas.rasterBudget = kRasterSecondsPerFrame;
  // Pictures rasterised ahead leave their bitmaps in the memory pools of the threads that made them, which the C
  // library keeps for good once it has raised its own threshold for mapping blocks apart. A fixed one keeps them out.
  mallopt(M_MMAP_THRESHOLD, kLargeBlock);
}

SDL_Renderer* Renderer::Driver() {
  if (!renderer) renderer.reset(CreateRenderer(window));
  return renderer.get();
}

glm::ivec2 Renderer::OutputSize() const {
  glm::ivec2 size{1};
  if (renderer) {
    SDL_GetRendererOutputSize(renderer.get(), &size.x, &size.y);
  } else {
    SDL_GetWindowSizeInPixels(window, &size.x, &size.y);
  }
  return glm::max(size, 1);
}

Texture Renderer::MakeTexture(int access, glm::ivec2 size) {
  return Texture(
      Checked(SDL_CreateTexture(Driver(), SDL_PIXELFORMAT_RGBA32, access, size.x, size.y), "cannot make a texture"));
}

Vec2 Renderer::FitOutput(int widest) {
  glm::ivec2 size = OutputSize();
  if (widest <= 0 || size.x <= widest) {
    reduced.reset();
    return size;
  }
  size = {widest, std::max(widest * size.y / size.x, 1)};
  if (std::exchange(reducedSize, size) != size || !reduced) reduced = MakeTexture(SDL_TEXTUREACCESS_TARGET, size);
  SDL_SetRenderTarget(Driver(), reduced.get());
  return size;
}

SDL_Texture* Renderer::Page(int index) {
  while (std::ssize(pages) <= index) {
    pages.push_back(MakeTexture(SDL_TEXTUREACCESS_STATIC, glm::ivec2{Atlas::kPageSize}));
    SDL_SetTextureBlendMode(pages.back().get(), SDL_BLENDMODE_BLEND);
  }
  return pages[index].get();
}

// Setting up the graphics driver takes long, so the first frame is painted once before, to set its pictures
// rasterising on other threads meanwhile, and again after, with them.
void Renderer::Paint() {
  if (!renderer) {
    painter.atlas.ahead = true;
    display.Paint(painter);
    painter.atlas.ahead = false;
    Driver();
  }
  display.Paint(painter);
}

void Renderer::PaintAfter(double updateSeconds) {
  const double budget = painter.atlas.rasterBudget;
  if (budget > 0) painter.atlas.rasterBudget = std::max(kLeastRasterSeconds, budget - updateSeconds);
  Paint();
  painter.atlas.rasterBudget = budget;
}

void Renderer::Render() {
  for (const AtlasUpload& upload : painter.atlas.uploads) {
    const SDL_Rect area{upload.x, upload.y, upload.bitmap.width, upload.bitmap.height};
    SDL_UpdateTexture(Page(upload.page), &area, upload.bitmap.pixels.data(), area.w * 4);
  }
  pageUploads = static_cast<int>(painter.atlas.uploads.size());
  painter.atlas.uploads.clear();
  SDL_Renderer* driver = Driver();
  SDL_RenderSetClipRect(driver, nullptr);
  SDL_SetRenderDrawColor(driver, kBackground.r, kBackground.g, kBackground.b, kBackground.a);
  SDL_RenderClear(driver);
  drawCalls = 0;
  for (const Batch& batch : painter.list.batches) Submit(batch);
}

void Renderer::Submit(const Batch& batch) {
  const glm::ivec2 low(glm::round(batch.clip.min)), high(glm::round(batch.clip.max));
  const SDL_Rect clip{low.x, static_cast<int>(Screen().size.y) - high.y, high.x - low.x, high.y - low.y};
  if (SDL_RectEmpty(&clip)) return;
  SDL_RenderSetClipRect(Driver(), &clip);
  ++drawCalls;
  const std::vector<Vertex>& vertices = painter.list.vertices;
  constexpr int kStride = sizeof(Vertex);
  SDL_RenderGeometryRaw(Driver(), Page(batch.page), &vertices[0].position.x, kStride,
                        reinterpret_cast<const SDL_Color*>(&vertices[0].color), kStride, &vertices[0].uv.x, kStride,
                        static_cast<int>(vertices.size()), &painter.list.indices[batch.firstIndex], batch.indexCount,
                        sizeof(int));
}

void Renderer::Present() {
  SDL_Renderer* driver = Driver();
  if (reduced) {
    SDL_SetRenderTarget(driver, nullptr);
    SDL_RenderSetClipRect(driver, nullptr);
    SDL_RenderCopy(driver, reduced.get(), nullptr, nullptr);
    ++drawCalls;
  }
  SDL_RenderPresent(driver);
}

bool Renderer::PromisesBeat() {
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(Driver(), &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
}

void Renderer::Finish() {
  const SDL_Rect corner{0, 0, 1, 1};
  std::uint32_t pixel = 0;
  SDL_RenderReadPixels(Driver(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
}

Bitmap Renderer::Capture() {
  Bitmap picture(static_cast<int>(Screen().size.x), static_cast<int>(Screen().size.y));
  const Texture target = MakeTexture(SDL_TEXTUREACCESS_TARGET, {picture.width, picture.height});
  SDL_SetRenderTarget(Driver(), target.get());
  // A picture is whole.
  const double budget = std::exchange(painter.atlas.rasterBudget, 0);
  Draw();
  painter.atlas.rasterBudget = budget;
  SDL_RenderSetClipRect(Driver(), nullptr);
  const int failed =
      SDL_RenderReadPixels(Driver(), nullptr, SDL_PIXELFORMAT_RGBA32, picture.pixels.data(), picture.width * 4);
  SDL_SetRenderTarget(Driver(), nullptr);
  if (failed) ThrowSdlError("cannot read the picture back");
  return picture;
}

}  // namespace tavora
