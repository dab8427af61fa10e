// The developers' check of the local tables: it writes to the log what the game's own table check finds in them.
#pragma once

#include "engine/core/singleton.h"

namespace tavora {

/// Checks every table but the orders when it starts, then has the orders checked.
class CheckValidItemdatabase : public Component {
 private:
  void Start() override;
};

class CheckValidTask : public Singleton<CheckValidTask> {
 public:
  void CheckData();
};

}  // namespace tavora
