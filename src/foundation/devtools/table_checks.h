// Two checks of the local item and order tables, which write what they find to the log.
#pragma once

#include "board/items/item_data_base.h"
#include "engine/core/singleton.h"

namespace tavora {

/// Checks the items when it starts, then has the orders checked.
class CheckValidItemdatabase : public Component, public HasInstance<CheckValidItemdatabase> {
 public:
  std::vector<ItemDataBase> ItemDataBases;

  /// Logs an error, which begins with `noteCheck`, for an id that no item has.
  bool CheckValidDataBase(const std::string& ItemID, const std::string& noteCheck) const;

 private:
  void Start() override;
  void Check(const ItemDataBase& item) const;
  void CheckDrops(const ItemDataBase& item, const std::vector<KeyValue>& drops, const std::vector<KeyValue>& countdowns,
                  const char* dropsName, const char* countdownsName) const;
};

class CheckValidTask : public Singleton<CheckValidTask> {
 public:
  void CheckData();
};

}  // namespace tavora
