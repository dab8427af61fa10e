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

std::vector<Text*> OneTitleSize::Titles() const {
  std::vector<Text*> titles;
  for (const auto& tile : GetNode().Children())
    if (Node* title = tile->ActiveSelf() ? tile->Find(titleName) : nullptr)
      if (Text* text = title->Get<Text>(); text && !text->GetText().empty()) titles.push_back(text);
  return titles;
}

// A change of text first puts every title back at its own size; once laid out, each shows how far it shrank, and
// all take the smallest of those sizes.
void OneTitleSize::LateUpdate() {
  const std::vector<Text*> titles = Titles();
  if (titles.empty()) return;
  std::vector<std::string> texts;
  for (const Text* title : titles) texts.push_back(title->GetText());
  if (texts != sizedFor) {
    sizedFor = std::move(texts);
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
