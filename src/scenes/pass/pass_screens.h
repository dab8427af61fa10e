// The looks of the event pass and the gold pass.
#pragma once

#include "economy/pass/event_pass_controller.h"

namespace tavora {

/// The restaurant's entry: the controller goes under `host`, which is always active, and its button into `column`.
EventPassController& AddPassEntry(Node& host, Node& column);
/// The board's ticket bar, filling `place`.
void AddPassBar(Node& place);

Node& EventPassPanelTemplate(Node& parent);
Node& PassRowTemplate(Node& parent);
Node& GoldPassPanelTemplate(Node& parent);
/// For the shop; as wide as the column that it stands in.
Node& GoldPassTileTemplate(Node& parent);

}  // namespace tavora
