// The links that lead out of the game: its store page and the support mail.
#pragma once

#include <string_view>

namespace tavora {

void OpenStorePage();
/// The subject names the player and the device, joined by `separator`.
void OpenSupportMail(std::string_view separator);

}  // namespace tavora
