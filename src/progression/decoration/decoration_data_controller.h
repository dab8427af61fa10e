// The furniture's table and saved states, and the way from an order to its piece of furniture.
#pragma once

#include <memory>

#include "engine/core/singleton.h"
#include "engine/core/template.h"
#include "foundation/core/message.h"
#include "foundation/data/game_tables.h"
#include "progression/decoration/change_furniture_skin_payload.h"
#include "progression/decoration/decoration_state.h"

namespace tavora {

class DecorationDataController : public Singleton<DecorationDataController>, public IMessageHandle {
 public:
  static constexpr const char* FIRST_DECOR = "first_decor";
  static constexpr const char* REDECOR = "redecor";

  DecorationDataController() { keepAcrossScenes = true; }

  /// True while `ShowTaskDetail` is on its way.
  bool isCompletingTask = false;
  DecorationCollection dataDecorationCollection;
  /// Stops all input while `ShowTaskDetail` waits.
  Template blockCanvas;
  Ref<Node> blockContainer;

  /// Reads the table and brings the saved states in line with it. Saves nothing.
  void LoadData();
  /// Shared with the save record; null for an unknown piece.
  std::shared_ptr<DecorationState> GetDecorationState(int id) const;
  /// The first row stands in for an unknown piece.
  const DecorationData& GetDecorationData(int id) const;
  /// Shows the piece worn again, with its free skins to choose from; the skins bought stay bought.
  void UnlockDecoration(int id);
  /// Applies, announces and saves. Whether the skin is owned is the caller's concern.
  void SetDecorationSkin(int id, int skin, bool isTaskDecoration);
  /// Pays for a locked skin. False, and nothing changes, when it is not locked or the gold falls short.
  bool BuySkin(int id, int skin);
  /// Counted from 0.
  int GetActiveRestaurant() const;

  /// Brings the camera to the order's furniture, leaving the board if need be; after leaving it, says why.
  void FocusTask(GameTask task);
  /// The same, and then opens the order's detail panel.
  void ShowTaskDetail(GameTask task);
  void Handle(const Message&) override { waitForLoading = false; }

 private:
  void Start() override;
  Routine GoToFurniture(GameTask task);
  Routine GoToFurnitureAndSayWhy(GameTask task);
  Routine OpenTaskDetail(GameTask task);

  bool waitForLoading = false;
};

/// Marks the node that holds the restaurants.
class RestaurantHelper : public Component {};

}  // namespace tavora
