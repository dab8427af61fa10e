// Draws contact sheets of the art, through the game's own rasteriser, for looking it over.
#include <cstring>

#include "app/game.h"
#include "engine/host/offscreen.h"
#include "engine/host/sdl_rasterizer.h"
#include "scenes/kit/kit.h"

namespace tavora {
namespace {

// One piece of furniture fills this many cells. The sheet has 4 * 4 = 16 columns, so a row holds
// four whole pieces and none is split between rows.
constexpr int kSkins = 4;

using AddCell = std::function<void(Node& grid, const std::string& name)>;

std::vector<std::string> PicturesIn(const char* folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(Assets().Folder() / "art" / folder))
    if (entry.path().extension() == ".svg") names.push_back(entry.path().stem());
  // A directory is listed in no fixed order. `strverscmp` compares runs of digits as numbers, so
  // "cup2" comes before "cup10".
  std::ranges::sort(names,
                    [](const std::string& a, const std::string& b) { return strverscmp(a.c_str(), b.c_str()) < 0; });
  return names;
}

// Builds the sheet in the active scene, captures it and takes it down again. Without the `Destroy`
// at the end, the next sheet would share the scene with this one.
void WriteSheet(Offscreen& offscreen, const Path& file, const char* folder, int columns, const AddCell& addCell) {
  Node& sheet = Scenes().Active().AddChild("Sheet");
  sheet.screenScale = 1;
  const auto grid = kit::Grid(sheet, "Grid", columns, 8).Hug().Padding(8).With<Image>().Tinted(kit::kBiscuit);
  for (const std::string& name : PicturesIn(folder)) addCell(grid, name);
  // The grid's size is read only after this step, which runs the world once with no time passing.
  // It is then rounded up, so that a fractional edge is not cut off.
  World::Current().Step(0);
  Screen().size = glm::ceil(grid.node.Size());
  WritePng(offscreen.Capture(), file);
  fmt::print("{}\n", file.string());
  sheet.Destroy();
}

void AddIcon(Node& grid, const std::string& name) { kit::Icon(grid, name, name, 56); }

void AddSkins(Node& grid, const std::string& name) {
  for (int skin = 0; skin < kSkins; ++skin) kit::Icon(grid, name, fmt::format("{}@{}", name, skin), 150);
}

void AddPoses(Node& grid, const std::string& name) {
  // Three poses make three cells, so the sheet's nine columns show three people to a row. Box and
  // person shrink by the same 0.45.
  for (const char* animation : {"idle", "happy", "frustrated"}) {
    const auto person = kit::Person(kit::Box(grid, name, kit::kPersonSize * 0.45f), name, name).Scaled(0.45f);
    person.node.anchoredPosition.y = -kit::kPersonSize.y * 0.21f;
    person->SetAnimation(animation, true);
  }
}

void WriteSheets(const CommandLine& line) {
  const Path folder = line.Argument().value_or("sheets");
  World world({}, 0);
  ProvideEngineServices({.assets = AssetsFolder(), .data = folder});
  Offscreen offscreen;
  WriteSheet(offscreen, folder / "icons.png", "items", 16, AddIcon);
  WriteSheet(offscreen, folder / "skins.png", "furniture", 4 * kSkins, AddSkins);
  WriteSheet(offscreen, folder / "people.png", "people", 9, AddPoses);
}

}  // namespace
}  // namespace tavora

int main(int argc, char** argv) {
  const tavora::Usage usage{"tavora-sheets", "Writes contact sheets of all icons, skins and people.", {}, "FOLDER"};
  return tavora::RunProgram(usage, argc, argv, tavora::WriteSheets);
}
