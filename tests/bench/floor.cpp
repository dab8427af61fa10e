/*
 * Replays a recorded draw list through plain SDL calls and reads this process's memory figures
 * from /proc. A list travels through a file as three raw arrays, vertices, indices, then batches,
 * and the reader must take them in the order the writer put them. Drawing needs the window and
 * renderer made by the constructor, while atlas pages are created the first time a batch names
 * them.
 */
#include "bench/floor.h"

#include <fstream>
#include <stdexcept>
#include <string>

namespace tavora::bench {
namespace {

long StatusField(const std::string& name) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.starts_with(name + ":")) return std::stol(line.substr(name.size() + 1)) * 1024;
  return 0;
}

template <class T>
void WriteAll(std::ofstream& out, const std::vector<T>& items) {
  const std::uint64_t count = items.size();
  out.write(reinterpret_cast<const char*>(&count), sizeof count);
  out.write(reinterpret_cast<const char*>(items.data()), static_cast<std::streamsize>(count * sizeof(T)));
}

template <class T>
bool ReadAll(std::ifstream& in, std::vector<T>& items) {
  std::uint64_t count = 0;
  // The count is checked before the resize, so a damaged header cannot ask for more than 16777216
  // items.
  if (!in.read(reinterpret_cast<char*>(&count), sizeof count) || count > (1u << 24)) return false;
  items.resize(count);
  return static_cast<bool>(
      in.read(reinterpret_cast<char*>(items.data()), static_cast<std::streamsize>(count * sizeof(T))));
}

}  // namespace

void WriteDrawList(const DrawList& list, const std::string& file) {
  std::ofstream out(file, std::ios::binary);
  WriteAll(out, list.vertices);
  WriteAll(out, list.indices);
  WriteAll(out, list.batches);
}

DrawList ReadDrawList(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  DrawList list;
  if (!ReadAll(in, list.vertices) || !ReadAll(in, list.indices) || !ReadAll(in, list.batches)) return {};
  return list;
}

Floor::Floor(glm::ivec2 size, int x) : size(size) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(SDL_GetError());
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
  // SDL reads this hint when a texture is created, so it has to be set before the first page is
  // made.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  window = SDL_CreateWindow("Floor", x, SDL_WINDOWPOS_CENTERED, size.x, size.y, 0);
  renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_TARGETTEXTURE | SDL_RENDERER_PRESENTVSYNC) : nullptr;
  if (!renderer) throw std::runtime_error(SDL_GetError());
}

Floor::~Floor() {
  // Pages go before the renderer, because destroying the renderer frees its textures too.
  for (SDL_Texture* page : pages) SDL_DestroyTexture(page);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// What the pages show does not change what sampling them costs, so they are left as the driver makes them.
SDL_Texture* Floor::Page(int index) {
  // Fills every gap up to the index: asking for page 2 first creates pages 0, 1 and 2.
  while (std::ssize(pages) <= index) {
    SDL_Texture* page = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, Atlas::kPageSize,
                                          Atlas::kPageSize);
    SDL_SetTextureBlendMode(page, SDL_BLENDMODE_BLEND);
    pages.push_back(page);
  }
  return pages[index];
}

void Floor::Frame(const DrawList& list) {
  SDL_RenderSetClipRect(renderer, nullptr);
  SDL_SetRenderDrawColor(renderer, 0x28, 0x14, 0x0E, 0xFF);
  SDL_RenderClear(renderer);
  for (const Batch& batch : list.batches) {
    const glm::ivec2 low(glm::round(batch.clip.min)), high(glm::round(batch.clip.max));
    // Clips count y upwards, SDL downwards: in a window 960 high, a clip from y 100 to 300 starts
    // at 660 and is 200 high.
    const SDL_Rect clip{low.x, size.y - high.y, high.x - low.x, high.y - low.y};
    if (SDL_RectEmpty(&clip)) continue;
    SDL_RenderSetClipRect(renderer, &clip);
    const Vertex& first = list.vertices[0];
    constexpr int kStride = sizeof(Vertex);
    // Indices count from the start of the whole vertex array, so each batch passes all vertices
    // and only its own range of indices.
    SDL_RenderGeometryRaw(renderer, Page(batch.page), &first.position.x, kStride,
                          reinterpret_cast<const SDL_Color*>(&first.color), kStride, &first.uv.x, kStride,
                          static_cast<int>(list.vertices.size()), &list.indices[batch.firstIndex], batch.indexCount,
                          sizeof(int));
  }
  SDL_RenderPresent(renderer);
  const SDL_Rect corner{0, 0, 1, 1};
  std::uint32_t pixel = 0;
  SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
}

long PeakMemory() { return StatusField("VmHWM"); }
long CurrentMemory() { return StatusField("VmRSS"); }

}  // namespace tavora::bench
