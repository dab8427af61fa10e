#include "scenes/shop/one_title_size.h"

#include "engine/core/node.h"
#include "engine/ui/text.h"

namespace tavora {

namespace {
/// Closer than this in font size, two titles read as one size.
constexpr float kSameSize = 0.5f;
/// The row follows its longest title only this far down; a title longer still shrinks further by itself, rather than
/// make every name of the row too small to read.
constexpr float kLeastShare = 0.8f;
}  // namespace

// A row's tiles are there from its building on.
void OneTitleSize::Start() {
  for (const auto& tile : GetNode().Children())
    if (Node* title = tile->Find(titleName))
      if (Text* text = title->Get<Text>()) everyTitle.push_back(*text);
}

std::vector<Text*> OneTitleSize::Titles() const {
  std::vector<Text*> titles;
  for (const Ref<Text>& title : everyTitle)
    if (title && title->GetNode().Parent()->ActiveSelf() && !title->GetText().empty()) titles.push_back(title.Get());
  return titles;
}

bool OneTitleSize::SizedForTheseTexts(const std::vector<Text*>& titles) const {
  return std::ranges::equal(titles, sizedFor,
                            [](const Text* title, const std::string& text) { return title->GetText() == text; });
}

// A change of text first puts every title back at its own size; once laid out, each shows how far it shrank, and
// all take the smallest of those sizes. A steady row costs a comparison of its texts.
void OneTitleSize::LateUpdate() {
  const std::vector<Text*> titles = Titles();
  if (titles.empty()) return;
  if (!SizedForTheseTexts(titles)) {
    sizedFor.clear();
    for (const Text* title : titles) sizedFor.push_back(title->GetText());
    if (ownSize == 0) ownSize = titles.front()->fontSize;
    for (Text* title : titles) title->fontSize = ownSize;
    measuring = true;
    return;
  }
  if (!measuring) return;
  measuring = false;
  float shown = ownSize;
  for (const Text* title : titles) shown = std::min(shown, title->fontSize * title->Shrinkage());
  shown = std::max(shown, ownSize * kLeastShare);
  for (Text* title : titles)
    if (std::abs(title->fontSize - shown) > kSameSize) title->fontSize = shown;
}

}  // namespace tavora
