/*
 * Matches saved furniture states to the table, sells and applies skins, and takes the player from
 * an order to its piece. `LoadData` has to run before the lookups, which read the collection and
 * the states it fills. Buying and applying change states shared with the save record, save them
 * and send messages. The journeys are routines that share `waitForLoading`: they raise it before
 * leaving the board, and `Handle` lowers it once loading is complete.
 */
#include "progression/decoration/decoration_data_controller.h"

#include "engine/engine.h"
#include "foundation/core/message_manager.h"
#include "foundation/core/scene_controller.h"
#include "foundation/data/data_controller.h"
#include "foundation/data/firebase_service_controller.h"
#include "foundation/data/tables.h"
#include "foundation/ui/top_bar_controller.h"
#include "progression/orders/order_rules.h"
#include "progression/orders/task_detail_panel.h"

namespace tavora {
namespace {

constexpr float kPollSeconds = 0.1f;
constexpr float kLookAtFurnitureSeconds = 0.5f;

bool IsOnBoard() { return SceneController::Instance().currentScene == kMergeScene; }

/// A player sent from the board to a piece of the restaurant learns what the piece waits for.
void SayWhyTheTaskLedHere(const GameTask& task) {
  if (task.IsLevelTask())
    TopBarController::Notify(Tr("txt_task_go_level", {std::to_string(RequiredLevel(task))}));
  else
    TopBarController::Notify(Tr("txt_task_go_items"));
}

/// Takes the row's length and keeps what the player has of the skins that are left.
void FitToRow(DecorationState& state, const DecorationData& row) {
  // Starts from the entries of a new game and copies over what is owned or applied. Entries {0, 1,
  // -1} under a row priced {0, 0, 500, 800} become {0, 1, -1, -1}. If the row has lost the applied
  // skin, the piece falls back to the worn look. A state of the right length is left as it is.
  DecorationState fitted(row);
  if (state.SkinCount() == fitted.SkinCount()) return;
  for (int skin = 0; skin < fitted.SkinCount(); ++skin)
    if (state.HasSkin(skin) && !state.IsLocked(skin)) fitted.skins[skin] = state.skins[skin];
  state = std::move(fitted);
}

}  // namespace

void DecorationDataController::Start() {
  Invoke(NextFrame(), [this] { MessageManager::Instance().AddSubcriber(RuxMessageType::OnLoadingCompleted, *this); });
}

void DecorationDataController::LoadData() {
  dataDecorationCollection = Load(tables::kPieces);
  auto& states = Store().GetGameData().decorationStates;
  for (const DecorationData& row : dataDecorationCollection.decorationsCollection) {
    if (!GetDecorationState(row.id)) states.push_back(std::make_shared<DecorationState>(row));
    // Goes through all states instead of stopping at the first match, so a repeated id in the save
    // is fitted too.
    for (const auto& state : states)
      if (state->id == row.id) FitToRow(*state, row);
  }
}

std::shared_ptr<DecorationState> DecorationDataController::GetDecorationState(int id) const {
  for (const auto& state : Store().GetGameData().decorationStates)
    if (state->id == id) return state;
  return nullptr;
}

const DecorationData& DecorationDataController::GetDecorationData(int id) const {
  const std::vector<DecorationData>& rows = dataDecorationCollection.decorationsCollection;
  const auto row = std::ranges::find(rows, id, &DecorationData::id);
  // Throws on an empty table, so the rows must be loaded first.
  return row == rows.end() ? rows.at(0) : *row;
}

void DecorationDataController::UnlockDecoration(int id) {
  if (const auto state = GetDecorationState(id)) state->LiftLocks(GetDecorationData(id));
}

void DecorationDataController::SetDecorationSkin(int id, int skin, bool isTaskDecoration) {
  const auto state = GetDecorationState(id);
  if (!state || !state->HasSkin(skin)) return;
  // Set before the message goes out, since receivers read the saved skin back through
  // `GetDecorationState`.
  state->SetSkin(skin);
  Send(RuxMessageType::OnChangeFurnitureSkin, ChangeFurnitureSkinPayload{id, skin, true, isTaskDecoration});
  Store().SaveData(true);
  const std::string firstKey = fmt::format("{}{}", FIRST_DECOR, id);
  if (!Prefs().HasKey(firstKey)) Prefs().SetString(firstKey, "");
  Prefs().SetInt(fmt::format("{}{}{}", REDECOR, id, skin), skin);
}

bool DecorationDataController::BuySkin(int id, int skin) {
  const auto state = GetDecorationState(id);
  // Also turns away an index that the piece does not have, because `IsLocked` is false for it.
  if (!state || !state->IsLocked(skin)) return false;
  const int price = GetDecorationData(id).PriceOf(skin);
  if (Store().Gold() < price) return false;
  Store().AddGold(-price);
  // Bought is not yet applied; `SetDecorationSkin` does that. With 500 gold and a price of 500 the
  // purchase goes through and leaves none.
  state->skins[skin] = DecorationState::kOwned;
  Store().SaveData();
  Send(RuxMessageType::OnDataChange);
  FirebaseServiceController::Instance().LogSpend("coin", price, "coin_spend_unlock_decor");
  return true;
}

int DecorationDataController::GetActiveRestaurant() const {
  // Levels without data are passed over on the way down. "2_205_1" gives 1; a name without a
  // restaurant number gives 0 - 1, which is raised to 0.
  for (int level = Store().Level(); level > 0; --level)
    if (const PlayerLevelData* data = Store().GetPlayerLevelData(level))
      return std::max(0, FurnitureName(data->FunitureID).restaurant.value_or(0) - 1);
  return 0;
}

void DecorationDataController::FocusTask(GameTask task) { StartAsync(GoToFurnitureAndSayWhy(std::move(task))); }

void DecorationDataController::ShowTaskDetail(GameTask task) { StartAsync(OpenTaskDetail(std::move(task))); }

Routine DecorationDataController::GoToFurniture(GameTask task) {
  while (IsOnBoard()) {
    // Asked again each time, since a request is ignored while another switch is still running.
    SceneController::Instance().LoadScene(kDecorationScene);
    co_await RealSeconds(kPollSeconds);
  }
  if (const std::optional<int> id = FurnitureName(task.FunitureID).id)
    Send(RuxMessageType::OnChangeFurnitureSkin, ChangeFurnitureSkinPayload{*id});
}

Routine DecorationDataController::GoToFurnitureAndSayWhy(GameTask task) {
  // Raised before the journey, because loading may complete during it. Raised afterwards, the flag
  // might never be lowered and the wait below would not end.
  waitForLoading = IsOnBoard();
  // The flag may be down again when the journey ends, so the answer is kept here.
  const bool leavesBoard = waitForLoading;
  Routine journey = GoToFurniture(task);
  co_await journey;
  if (!leavesBoard) co_return;
  while (waitForLoading) co_await RealSeconds(kPollSeconds);
  co_await RealSeconds(kLookAtFurnitureSeconds);
  SayWhyTheTaskLedHere(task);
}

Routine DecorationDataController::OpenTaskDetail(GameTask task) {
  isCompletingTask = true;
  waitForLoading = IsOnBoard();
  Routine journey = GoToFurniture(task);
  co_await journey;
  const Ref blocker = Instantiate(blockCanvas, *blockContainer);
  if (!waitForLoading) co_await RealSeconds(kLookAtFurnitureSeconds);
  while (waitForLoading) co_await RealSeconds(kPollSeconds);
  // The main menu picks its start-up popup just after the arrival, and must still find the flag set.
  co_await RealSeconds(kPollSeconds);
  isCompletingTask = false;
  blocker->Destroy();
  // The player may be back on the board by now; the panel is then not opened.
  if (!IsOnBoard()) TaskDetailPanel::Spawn(Assets().FindTemplate(kTaskDetailAddress), task);
}

}  // namespace tavora
