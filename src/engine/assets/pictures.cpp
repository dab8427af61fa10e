/*
 * Indexes the SVG files once, then makes each picture on first request and keeps it. `Get` asks
 * `Source` for the text, which finds the file by the name without its variant and lets the `svg`
 * functions edit it; the view box then gives size and pivot. Bitmaps made at run time live in the
 * same `loaded` map, whose entries never move, so the references handed out stay valid.
 */
#include "engine/assets/pictures.h"

#include "engine/assets/svg_variants.h"
#include "engine/core/strings.h"
#include "engine/core/world.h"
#include "engine/io/json.h"

namespace tavora {
namespace {

constexpr const char* kVariantMarks = "#@";
constexpr const char* kPlaceholder =
    R"(<svg viewBox="0 0 128 128"><rect x="14" y="14" width="100" height="100" rx="22" fill="#F3D9AE" )"
    R"(stroke="#5A3320" stroke-width="4"/><path d="M48 52c0-22 34-22 32 0-1 12-16 10-16 24M64 92h.1" fill="none" )"
    R"(stroke="#5A3320" stroke-width="10" stroke-linecap="round"/></svg>)";

}  // namespace

PictureLibrary::PictureLibrary(const Path& artFolder) {
  for (const auto& entry : std::filesystem::recursive_directory_iterator(artFolder))
    if (entry.path().extension() == ".svg") files[entry.path().stem()] = entry.path();
  const auto aliases = ReadFile(artFolder / "aliases.json").value_or("{}");
  // Aliases are resolved after the files are known and in sorted order, so an alias of another
  // alias works only if that one sorts earlier. One whose target is unknown is left out.
  for (const auto& [alias, name] : json::Parse<std::map<std::string, std::string>>(aliases))
    if (const Path* file = FileOf(name)) files[alias] = *file;
}

const Path* PictureLibrary::FileOf(const std::string& name) const {
  // "oven@2" looks up "oven"; a name without a mark is used whole.
  const auto found = files.find(name.substr(0, name.find_first_of(kVariantMarks)));
  return found == files.end() ? nullptr : &found->second;
}

bool PictureLibrary::Has(const std::string& name) const {
  const auto made = loaded.find(name);
  // An entry without SVG text is a bitmap. A placeholder does have text, so an unknown name stays
  // unknown here even after `Get` was called with it.
  return FileOf(name) || (made != loaded.end() && made->second.svg.empty());
}

std::string PictureLibrary::Source(const std::string& name) const {
  const Path* file = FileOf(name);
  const auto source = file ? ReadFile(*file) : std::nullopt;
  if (!source) {
    LogWarning("There is no picture {}", name);
    return kPlaceholder;
  }
  const size_t mark = name.find_first_of(kVariantMarks);
  if (mark == name.npos) return *source;
  const std::string variant = name.substr(mark + 1);
  if (name[mark] == '#') return svg::OnlyGroup(*source, variant);
  const auto palettes = ReadFile(file->parent_path() / "palettes.txt").value_or("");
  // A variant that is not a number shows the drawn skin, and without a palette file only the
  // groups change, not the colours.
  return svg::WithSkin(*source, ParseNumber<int>(variant).value_or(svg::kDrawnSkin), palettes);
}

const Picture& PictureLibrary::Get(const std::string& name) {
  // The entry is kept even when `Source` gives the placeholder, which is why the warning comes
  // once. A name already set by `SetBitmap` returns here without a look at the files.
  const auto [entry, isNew] = loaded.try_emplace(name);
  Picture& picture = entry->second;
  if (!isNew) return picture;
  picture.name = name;
  picture.svg = Source(name);
  const Rect box = svg::ViewBox(picture.svg);
  picture.size = box.Size();
  // The pivot counts y from the bottom, while the drawing counts it from the top. For a view box
  // of "-10 -20 40 80" the corners are (-10, -20) and (30, 60), so the pivot is (10, 60) / (40,
  // 80) = (0.25, 0.75). `ViewBox` keeps the size at 1 or more, so this never divides by zero.
  picture.origin = Vec2{-box.min.x, box.max.y} / picture.size;
  return picture;
}

const Picture& PictureLibrary::SetBitmap(const std::string& name, Bitmap bitmap) {
  // An existing entry is changed in place, so those who hold its reference see the new pixels and
  // can tell by `revision`.
  Picture& picture = loaded[name];
  picture.name = name;
  picture.size = {bitmap.width, bitmap.height};
  picture.svg.clear();
  picture.bitmap = std::move(bitmap);
  ++picture.revision;
  return picture;
}

std::vector<std::string> PictureLibrary::Names() const {
  std::vector<std::string> names;
  for (const auto& [name, file] : files)
    if (name == file.stem()) names.push_back(name);
  return names;
}

PictureLibrary& Pictures() { return Service<PictureLibrary>(); }

}  // namespace tavora
