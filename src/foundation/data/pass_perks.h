// The lasting rewards of the event pass's paid track. They are read from the preferences, so no pass need be loaded.
#pragma once

namespace tavora {

/// Each perk's value is the paid level that grants it.
enum class PassPerk { EnergyCap = 0, PremiumCustomer = 9 };

/// The paid track is bought, the pass is open and introduced, and the perk's reward has been claimed.
bool HasPassPerk(PassPerk perk);

}  // namespace tavora
