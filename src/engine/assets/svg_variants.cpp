/*
 * Edits SVG as plain text, without parsing it. `SetGroupsShown` copies the source and adds or
 * drops the hiding attribute on groups, while `OnlyGroup` and `WithSkin` each pass it the rule
 * that decides. `WithSkin` then swaps colours in the result, tone by tone, from the palette text.
 */
#include "engine/assets/svg_variants.h"

#include <cctype>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <sstream>

#include "engine/core/strings.h"

namespace tavora::svg {
namespace {

// The search is literal, so a group is seen only when `id` is its first attribute, after a single
// space; `kHidden` likewise has to follow the id directly to be recognised.
constexpr std::string_view kGroupStart = "<g id=\"";
constexpr std::string_view kHidden = " display=\"none\"";
constexpr size_t kHexColorLength = 7;

// `shows` is asked for each group with its id and position; where it has no answer the group is left alone.
std::string SetGroupsShown(const std::string& source,
                           const std::function<std::optional<bool>(std::string_view id, size_t at)>& shows) {
  std::string result;
  // Everything in `source` before `copied` is already in `result`; groups left alone are carried
  // over with the next piece.
  size_t copied = 0;
  for (size_t at = 0; (at = source.find(kGroupStart, at)) != source.npos; ++at) {
    const size_t idStart = at + kGroupStart.size();
    const size_t idEnd = source.find('"', idStart);
    if (idEnd == source.npos) break;
    const auto shown = shows(std::string_view(source).substr(idStart, idEnd - idStart), at);
    if (!shown) continue;
    result.append(source, copied, idEnd + 1 - copied);
    copied = idEnd + 1;
    // The old mark is dropped in either case, so a shown group loses it and a hidden one never has
    // it twice.
    if (source.compare(copied, kHidden.size(), kHidden) == 0) copied += kHidden.size();
    if (!*shown) result += kHidden;
  }
  return result.append(source, copied);
}

// Gives the position of the "</g>" that closes the group at `start`, by counting depth: in
// "<g><g></g></g>" from 0 the depth goes 1, 2, 1, 0 and the answer is 10. A group that is never
// closed reaches to the end of the text.
size_t GroupEnd(const std::string& source, size_t start) {
  int depth = 0;
  for (size_t at = start; (at = source.find('<', at)) != source.npos; ++at) {
    if (source.compare(at, 3, "<g ") == 0 || source.compare(at, 3, "<g>") == 0) ++depth;
    if (source.compare(at, 4, "</g>") == 0 && --depth == 0) return at;
  }
  return source.size();
}

std::map<std::string, std::string> ColorSwaps(const std::string& palettes, int skin) {
  std::map<std::string, std::map<int, std::vector<std::string>>> tonesByRole;
  for (const std::string& line : Split(palettes, '\n')) {
    std::istringstream words(line);
    std::string role;
    int row = 0;
    if (!(words >> role >> row)) continue;
    for (std::string tone; words >> tone;) tonesByRole[role][row].push_back(tone);
  }
  std::map<std::string, std::string> swaps;
  // Tones pair up by position, and extra ones in the longer row are ignored. With "wall 1 #AA0000
  // #BB0000" and "wall 2 #00AA00", skin 2 swaps only #AA0000. Indexing a missing row creates an
  // empty one, so that role swaps nothing.
  for (auto& [role, rows] : tonesByRole)
    for (size_t i = 0; i < std::min(rows[kDrawnSkin].size(), rows[skin].size()); ++i)
      swaps[rows[kDrawnSkin][i]] = rows[skin][i];
  return swaps;
}

}  // namespace

Rect ViewBox(const std::string& source) {
  Vec2 min{0}, size{1};
  if (const size_t at = source.find("viewBox=\""); at != source.npos)
    std::sscanf(source.c_str() + at, "viewBox=\"%f %f %f %f", &min.x, &min.y, &size.x, &size.y);
  // Without a view box this is a unit square at the origin. The size is at least 1 each way, which
  // lets callers divide by it.
  return {min, min + glm::max(size, Vec2{1})};
}

std::string OnlyGroup(const std::string& source, const std::string& id) {
  // The closing quote keeps "head" from matching "headband". When no group has the id, `start` is
  // `npos`, both tests below fail, and every group with an id is hidden.
  const size_t start = source.find(std::string(kGroupStart) + id + '"');
  const size_t end = GroupEnd(source, start);
  return SetGroupsShown(source, [&](std::string_view, size_t at) -> std::optional<bool> {
    // Groups inside keep the state they were drawn with. A group around the named one would be
    // hidden, and the named one with it, so the id must be that of a top-level group.
    if (at > start && at < end) return std::nullopt;
    return at == start;
  });
}

std::string WithSkin(const std::string& source, int skin, const std::string& palettes) {
  std::string result = SetGroupsShown(source, [&](std::string_view id, size_t) -> std::optional<bool> {
    if (id.size() < 2 || id[0] != 's' || !std::isdigit(static_cast<unsigned char>(id[1]))) return std::nullopt;
    // Each digit before the dash is a skin: "s13-door" shows in skins 1 and 3, and not in 2. The
    // skin is compared as one character, so it must be from 0 to 9.
    return id.substr(0, id.find('-')).find(static_cast<char>('0' + skin)) != id.npos;
  });
  // One pass, so that a colour just swapped in is not swapped again.
  const auto swaps = ColorSwaps(palettes, skin);
  // The match is by exact text, so the palette must write a tone in the same letter case as the
  // drawing.
  for (size_t at = 0; (at = result.find('#', at)) != result.npos; ++at)
    if (const auto swap = swaps.find(result.substr(at, kHexColorLength)); swap != swaps.end())
      result.replace(at, kHexColorLength, swap->second);
  return result;
}

}  // namespace tavora::svg
