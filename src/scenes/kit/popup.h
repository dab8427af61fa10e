// The frame of every popup: it dims and blocks what is under it, appears and disappears, and takes no input once it
// is closing.
//
//   Node& MessagePanelTemplate(Node& parent) {
//     const auto popup = kit::Popup<MessagePanel>(parent, "MessagePanel", "txt_notice");
//     popup->messageText = kit::Paragraph(popup.body, "").Named("messageText");
//     kit::CloseButton(popup, popup.Bind(&MessagePanel::OnClickClose));
//     return popup;
//   }
#pragma once

#include "scenes/kit/buttons.h"
#include "scenes/kit/widgets.h"

namespace tavora::kit {

inline constexpr float kPopupWidth = 940;
inline constexpr float kWidePopupWidth = 1040;

struct PopupParts {
  /// Covers the screen, and carries the animator with "Appear", "Idle" and "Disappear".
  Part<Node> root;
  Part<Image> shade;
  /// The panel: a column as high as its content, unless given a height.
  Part<Node> body;
  /// Null without a title.
  Ref<Text> title;
};

/// Without the panel's picture and ribbon, for prizes and other things that float on the dimmed screen.
PopupParts BarePopupFrame(Node& parent, std::string name, float width);
/// An empty `titleKey` leaves the ribbon out.
PopupParts PanelPopupFrame(Node& parent, std::string name, const std::string& titleKey, float width);
/// On the panel's top right corner, named "BtnClose".
Part<Button> CloseButton(const PopupParts& popup, Action onClick);

template <class Controller>
struct PopupWith : Part<Controller>, PopupParts {
  explicit PopupWith(const PopupParts& frame) : Part<Controller>(frame.root.With<Controller>()), PopupParts(frame) {}
};

template <class Controller>
PopupWith<Controller> Popup(Node& parent, std::string name, const std::string& titleKey, float width = kPopupWidth) {
  return PopupWith<Controller>(PanelPopupFrame(parent, std::move(name), titleKey, width));
}

template <class Controller>
PopupWith<Controller> BarePopup(Node& parent, std::string name, float width = kPopupWidth) {
  return PopupWith<Controller>(BarePopupFrame(parent, std::move(name), width));
}

}  // namespace tavora::kit
