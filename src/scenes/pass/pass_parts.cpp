/*
 * Builds the ticket bar and the explanation card, sizing both from the measures the caller passes.
 */
#include "scenes/pass/pass_parts.h"

namespace tavora {

TicketBarParts TicketBar(Node& parent, Vec2 size) {
  const auto progress = kit::ProgressBar(parent, "Fill", size);
  // A bar 56 high gets icons of 89.6, so callers must leave 44.8 free beyond each end.
  const float side = size.y * 1.6f;
  const auto ticket = kit::Icon(progress.root, "Ticket", "icon_Ticket", side).CenterOn(kit::kLeft);
  const auto medal = kit::Icon(progress.root, "Medal", "pass_medal", side).CenterOn(kit::kRight);
  return {progress, ticket, kit::Label(medal, "txtLevel", kit::kOutlined.Sized(side * 0.42f)).Fill({8, 4, 8, 10})};
}

void AddExplanation(Node& column, const std::string& picture, const std::string& key, float iconSide) {
  const auto row = kit::Box(column, "Explanation", {800, iconSide + 44});
  kit::Background(row, "card");
  kit::Icon(row, "Icon", picture, iconSide).Pin(kit::kLeft, {26, 5});
  // The icon ends at iconSide + 26, so the text starts 24 after it at any size.
  kit::Caption(row, key, kit::kBody.Sized(36).Aligned(Align::Start)).Fill({iconSide + 50, 14, 30, 26});
}

}  // namespace tavora
