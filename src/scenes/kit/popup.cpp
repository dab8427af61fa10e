/*
 * Builds a popup as a full-screen root that holds a shade and a centred column, with an animator
 * on the root for its coming and going. The panel frame starts from the bare one and adds the
 * picture, the padding and the ribbon to the same body. Input is switched by the handlers that run
 * on entering a state, so it follows the animation.
 */
#include "scenes/kit/popup.h"

#include "foundation/core/audio_controller.h"

namespace tavora::kit {
namespace {

constexpr float kPanelScale = 1.2f;
constexpr Insets kPanelPadding{60, 72, 60, 84};
constexpr float kRoomForRibbon = 64;
constexpr float kAppearSeconds = 0.3f;
constexpr float kDisappearSeconds = 0.2f;

void AddAnimations(Node& root, Node& shade, Node& body) {
  Animator& animator = root.Add<Animator>();
  // In real time, so a popup can still open and close while the game's time stands still.
  animator.realTime = true;
  const Clip appear = Clip(kAppearSeconds)
                          .Alpha(shade, {{0, 0}, {0.2f, 1}})
                          .Alpha(body, {{0, 0}, {0.08f, 1}})
                          .Scale(body, {{0, 0.7f}, {0.18f, 1.04f}, {kAppearSeconds, 1}});
  const Clip disappear = Clip(kDisappearSeconds)
                             .Alpha(root, {{0.06f, 1}, {kDisappearSeconds, 0}})
                             .Scale(body, {{0, 1}, {0.05f, 1.03f}, {kDisappearSeconds, 0.75f}});
  animator.AddState("Appear", appear, "Idle").onEnter = [&root] {
    root.interactable = true;
    root.blocksRaycasts = true;
    PlaySound("sfx_popup_open");
  };
  animator.AddState("Idle");
  animator.AddState("Disappear", disappear).onEnter = [&root] {
    // Raycasts stay blocked, so during the 0.2 seconds of fading a tap does not fall through to
    // what lies below.
    root.interactable = false;
    PlaySound("sfx_popup_close");
  };
}

}  // namespace

PopupParts BarePopupFrame(Node& parent, std::string name, float width) {
  const auto root = Screen(parent, std::move(name), sorting::kPopup);
  root.With<PopupFrame>();
  const auto shade = Shade(root, "Shade");
  const auto body = Column(root, "Body", 24).Width(width).CenterOn(kCenter, {0, -30});
  AddAnimations(root, shade, body);
  return {root, shade, body, nullptr};
}

PopupParts PanelPopupFrame(Node& parent, std::string name, const std::string& titleKey, float width) {
  PopupParts popup = BarePopupFrame(parent, std::move(name), width);
  Image& panel = Background(popup.body.Padding(kPanelPadding), "panel");
  panel.pictureScale = kPanelScale;
  panel.raycastTarget = true;
  if (titleKey.empty()) return popup;
  popup.body->Get<LayoutGroup>()->padding.top += kRoomForRibbon;
  // The ribbon stays narrower than the panel: a width of 940 gives 720, and 1040 reaches the limit
  // of 740.
  popup.title = Ribbon(popup.body, titleKey, {std::min(740.0f, width - 220), 180});
  // The title is only the label, so its parent, the ribbon, is what gets pinned across the top
  // edge.
  PinNode(*popup.title->GetNode().Parent(), kTop, kCenter, {0, -18});
  return popup;
}

Part<Button> CloseButton(const PopupParts& popup, Action onClick) {
  return IconButton(popup.body, "BtnClose", "button_close", 116, std::move(onClick)).CenterOn(kTopRight, {-56, -38});
}

}  // namespace tavora::kit
