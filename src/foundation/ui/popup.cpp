#include "foundation/ui/popup.h"

#include "engine/anim/animator.h"
#include "engine/core/world.h"

namespace tavora {
namespace {

struct OpenPopups {
  std::vector<Ref<Node>> popups;
};

// In real time, so that a popup closed while a tutorial holds the game still does not go on blocking the screen.
Routine DestroyAfter(Ref<Node> popup, float seconds) {
  co_await RealSeconds(seconds);
  if (popup) popup->Destroy();
}

// A popup that has faded must not go on swallowing taps unseen, however long it waits to be destroyed or hidden.
Routine LetTapsThroughOnceFaded(Ref<Node> popup) {
  co_await RealSeconds(kPopupCloseSeconds);
  if (popup && IsClosing(*popup)) popup->blocksRaycasts = false;
}

}  // namespace

bool PopupFrame::AnyOpen() { return OpenCount() > 0; }
int PopupFrame::OpenCount() { return static_cast<int>(WorldState<OpenPopups>().popups.size()); }

bool PopupFrame::AnyUp() {
  return std::ranges::any_of(WorldState<OpenPopups>().popups,
                             [](const Ref<Node>& popup) { return popup && !IsClosing(*popup); });
}

void PopupFrame::OnEnable() { WorldState<OpenPopups>().popups.emplace_back(&GetNode()); }

void PopupFrame::OnDisable() { std::erase(WorldState<OpenPopups>().popups, Ref(&GetNode())); }

bool BeginClosing(Node& popup) {
  if (!std::exchange(popup.interactable, false)) return false;
  if (auto* animator = popup.GetInChildren<Animator>()) animator->Play("Disappear");
  World::Current().RunAsync(LetTapsThroughOnceFaded(popup));
  return true;
}

bool ClosePopup(Node& popup, float seconds) {
  World::Current().RunAsync(DestroyAfter(popup, seconds));
  return BeginClosing(popup);
}

}  // namespace tavora
