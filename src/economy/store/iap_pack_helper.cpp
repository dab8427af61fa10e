#include "economy/store/iap_pack_helper.h"

#include "foundation/core/utils.h"
#include "foundation/data/tables.h"

namespace tavora {

std::optional<Pack> Packs::GetPackById(const std::string& packId) const {
  const Pack* pack = FindBy(packs, &Pack::PackID, packId);
  return pack ? std::optional(*pack) : std::nullopt;
}

Packs IAPPackHelper::GetPacks() { return Load(tables::kStorePacks); }

std::optional<Pack> IAPPackHelper::GetPack(const std::string& packId) { return GetPacks().GetPackById(packId); }

}  // namespace tavora
