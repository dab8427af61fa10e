// Grants the purchases that no popup is there to grant: left over from an earlier run, or reported late.
#pragma once

#include "engine/core/singleton.h"
#include "platform/in_app_store.h"

namespace tavora {

/// It holds them until the save record is loaded, and stays for the whole run, since the store may report at any time.
class IAPSilentProcesser : public Singleton<IAPSilentProcesser> {
 public:
  IAPSilentProcesser() { keepAcrossScenes = true; }

  std::vector<Product> iapPacks;
  /// Set by the data store once the record is loaded.
  bool canProcessIAP = false;

  void OnCompletePurchase(const Product& product) { iapPacks.push_back(product); }

 private:
  void Start() override;
  Routine Process();
  static void Grant(const Product& product);
};

}  // namespace tavora
