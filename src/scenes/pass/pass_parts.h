// Pieces that several of the pass's screens show.
#pragma once

#include "scenes/kit/widgets.h"

namespace tavora {

inline constexpr const char* kGoldPassNameKey = "name_com.norv.game.tavora.goldpass";

struct TicketBarParts {
  kit::ProgressParts progress;
  kit::Part<Image> ticket;
  kit::Part<Text> level;
};
/// A progress bar between a ticket and the medal of the level that it leads to. Both overhang its ends.
TicketBarParts TicketBar(Node& parent, Vec2 size);

/// A picture and a wrapped text beside it, on a card.
void AddExplanation(Node& column, const std::string& picture, const std::string& key, float iconSide);

}  // namespace tavora
