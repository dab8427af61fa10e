/*
 * Turns the selected record into the bar's texts, prices and buttons. SetUpData stores the record,
 * and ResetData looks up its base data, hides all buttons and lets one of three branches (cobweb,
 * bubble, free item) switch on what applies. ShowSellButtons and ApplyRechargeGate then correct
 * that choice by player level and tutorial, so they have to run last. The prices stay in Cost and
 * UnlockCost, which the click handlers charge. OnTick keeps prices and countdowns running between
 * two resets.
 */
#include "board/info_bar/info_detail_controller.h"

#include "board/grid/board_controller.h"
#include "board/info_bar/item_prices.h"
#include "board/items/item_clocks.h"
#include "board/items/item_controller.h"
#include "board/items/item_ids.h"
#include "board/scene/tutorial_ids.h"
#include "engine/engine.h"
#include "foundation/core/clock.h"
#include "foundation/core/tool_helper.h"
#include "foundation/data/data_controller.h"
#include "foundation/data/firebase_service_controller.h"
#include "foundation/ui/tutorial_start.h"

namespace tavora {
namespace {

// Below this level neither selling nor removing is offered.
constexpr int kFirstSellingLevel = 5;
constexpr int kFirstRechargeLevel = 4;
// Inclusive: a bubble for 8 gems also offers the video, one for 9 does not.
constexpr int kDearestBubbleForVideo = 8;
constexpr int kLuckyGiftPrice = 5;
// A running price below this is waived.
constexpr int kLeastRunningPrice = 2;
// It reads one second as the bubble bursts.
constexpr double kBubbleCountdown = BaseItemController::kBubbleSeconds + 1;
constexpr const char* kTutorialGenerator = "4_2_4";

std::string Sentence(const std::string& key) { return Tr(key) + " "; }

std::string Description(const IngameItemData& record) { return TrOr("des_" + record.ID, "") + " "; }

// A gem button's price shares its line with the gem, which a free price goes without.
void ShowGems(Text& label, int gems) {
  gems == 0 ? label.SetKey("txt_free") : label.SetText(gems);
  if (Node* gem = label.GetNode().Parent()->Find(InfoDetailController::kPriceIconName)) gem->SetActive(gems != 0);
}

// Turns negative once the period is over: 600 seconds with a stamp 150 seconds old leave 450, with
// one 700 seconds old -100. The texts clamp this to 0.
double SecondsLeft(int period, Moment stamp) { return period - SecondsBetween(stamp, Clock::Now()); }

// The same stamp and period serve a generator's recharge and a chest's opening, so both are priced
// here.
int RechargePrice(const IngameItemData& record, const ItemDataBase& item) {
  return SpeedUpPrice(SecondsLeft(item.StackRecharge, record.DropItemTimeStamp), item.StackRecharge, item.SpeedUpCost);
}

// Sub drops run on their own period and stamp, but share the item's SpeedUpCost.
int SubDropPrice(const IngameItemData& record, const ItemDataBase& item) {
  return SpeedUpPrice(SecondsLeft(item.SubTypeRecharge, record.SubTypeDropTimeStamp), item.SubTypeRecharge,
                      item.SpeedUpCost);
}

Disposal CurrentDisposalOf(const ItemDataBase& item) {
  // A chain without a record has no piece to protect.
  const KeyValueMaxLevel* chain = Store().GetInfoMaxLevel(item.ItemTypeID);
  return DisposalOf(item, Store().GetCurrentUnlockItemLevel(item.ItemTypeID), chain ? chain->LevelThreshold : 1);
}

bool IsOfKind(const ItemDataBase& item, std::initializer_list<int> kinds) {
  return std::ranges::count(kinds, item.ItemType) > 0;
}

}  // namespace

void InfoDetailController::Start() {
  // From here on OnTick may arrive before anything is selected, which is why it checks idb first.
  GlobalTimer::Instance().SubcribeITimer(*this);
  BoardController = FindInScenes<tavora::BoardController>();
  ResetData();
}

IItem* InfoDetailController::ViewOf(const ItemRecord& record) const {
  // The view is looked up by InstanceID on each call and not kept, so the buttons notice when the
  // item has gone.
  return record ? BoardController->GetItemController(record->InstanceID) : nullptr;
}

bool InfoDetailController::IsLuckyGift(const IngameItemData& record) {
  // Once freed, the same item is no longer a bubble and is shown like any other.
  return record.IsBubble() && record.ID == item_id::kLuckyGift;
}

bool InfoDetailController::IsOpeningChest() const {
  // Like the two tests below, this reads iid and idb unchecked, so a record with base data has to
  // be set.
  return idb->ItemType == item_kind::kChest && iid->UnlockStart == IngameItemData::kOpening;
}

bool InfoDetailController::IsEmptyGenerator() const {
  return iid->IsFree() && idb->ItemType == item_kind::kGenerator && iid->CurrentItemCandrop < 1;
}

bool InfoDetailController::IsOutOfSubDrops() const {
  // Independent of the main drops: an item can be out of both at once.
  return iid->IsFree() && idb->HasSubDrops() && iid->CurrentSubTypeItemCandrop == 0;
}

void InfoDetailController::SetUpData(ItemRecord record) {
  // Records are compared by identity. Selecting the same one again keeps the tutorial's free
  // price, another one loses it.
  if (record != iid) isDoingTut = false;
  iid = std::move(record);
  ResetData();
}

void InfoDetailController::ReSetUpData(const ItemRecord& record) {
  if (record == iid) ResetData();
}

void InfoDetailController::CheckResetWhenDestroyItemFinishTask(const std::string& instanceID) {
  if (iid && iid->InstanceID == instanceID) SetUpData(nullptr);
}

void InfoDetailController::ResetData() {
  // A record whose ID has no base data is treated like no record, and the introduction is shown.
  idb = iid ? Store().GetItemDataBase(iid->ID) : nullptr;
  const bool hasItem = idb != nullptr;
  const bool cobwebbed = hasItem && iid->ITEM_STATUS == ITEM_STATUS::COBWEBBED;
  // The branches below mostly switch buttons on, so whatever the last item left has to go first.
  HideAllButtons();
  UndoSell->SetActive(false);
  Info->SetActive(true);
  IntroduceText->SetActive(!hasItem);
  txtInfoName->GetNode().SetActive(hasItem);
  txtInfoDes->GetNode().SetActive(hasItem);
  icon->GetNode().SetActive(hasItem);
  BtnInfoDetail->SetActive(hasItem && !cobwebbed && !IsLuckyGift(*iid));
  if (!hasItem) return;

  icon->SetSprite("icon_" + iid->ID);
  ShowName();
  // Besides answering the text, the chosen branch sets prices and buttons. It has to run before
  // the next two calls, which read BtnSell and the recharge buttons to decide what may stay.
  txtInfoDes->SetText(cobwebbed ? ShowCobweb() : iid->IsBubble() ? ShowBubble() : ShowFreeItem());
  ShowSellButtons();
  ApplyRechargeGate();
}

void InfoDetailController::HideAllButtons() {
  for (const Ref<Node>& button :
       {BtnSell, BtnSell2, BtnRemove, BtnSellConfirm, BtnUndo, BtnUseType4, BtnOpenChest, btnRechargeOrSpeedUp,
        btnRechargeAds, btnUnlock, btnUnlockBubbleAds, btnUnlockLuckyGifGem, BtnAdsUnlockLuckyGift})
    button->SetActive(false);
}

void InfoDetailController::ShowOnly(Node& button) {
  HideAllButtons();
  button.SetActive(true);
}

void InfoDetailController::ShowName() {
  std::string name = Tr("name_" + iid->ID);
  // The level is added only once the player has unlocked more than the chain's first level.
  if (Store().GetCurrentUnlockItemLevel(idb->ItemTypeID) > 1)
    name += fmt::format(" <color=#BC9072>({} {})</color>", Tr("txt_info_level"), idb->ItemLevel);
  txtInfoName->SetText(name);
}

// The price is for a tutorial's sake: the player frees a cobweb by merging onto it.
std::string InfoDetailController::ShowCobweb() {
  UnlockCost = CobwebPrice(*idb);
  txtUnlockCost->SetText(UnlockCost);
  txtbtnUnlockCooldown->SetKey("txt_Unlock");
  return Description(*iid) + Sentence("txt_info_cowebb") + Sentence("txt_info_cowebb_can_merge");
}

std::string InfoDetailController::ShowBubble() {
  const std::string description = Description(*iid);
  if (IsLuckyGift(*iid)) {
    ShowLuckyGift();
    // Logged here and not in ShowLuckyGift, which OnTick repeats and which would report the same
    // video again on each tick.
    if (BtnAdsUnlockLuckyGift->ActiveSelf())
      FirebaseServiceController::Instance().LogAdsShow(ItemController::LUCKY_GIFT_ADS_NAME);
    return description;
  }
  isDoingTut = !Store().IsDoneTutorial(kBubbleTutorial);
  // The tutorial's free price must be settled before the video test below, since a price of 0
  // would otherwise pass as cheap enough for a video.
  UnlockCost = isDoingTut ? 0 : BubblePrice(*idb);
  ShowGems(*txtUnlockCost, UnlockCost);
  txtbtnUnlockCooldown->SetText(BubbleCountdown());
  bubbleAdsCountDownText->SetText(BubbleCountdown());
  if (!isDoingTut && UnlockCost <= kDearestBubbleForVideo) SetupBtnAds(kBubbleAd);
  btnUnlock->SetActive(true);
  return description + Sentence("txt_info_bubble");
}

void InfoDetailController::ShowLuckyGift() {
  UnlockCost = kLuckyGiftPrice;
  txtUnlockLuckyGiftCost->SetText(UnlockCost);
  txtAdsUnlockLuckyGiftCountDown->SetText(BubbleCountdown());
  btnUnlockLuckyGifGem->SetActive(true);
  // Asked again on each tick, so the button comes and goes with the video.
  BtnAdsUnlockLuckyGift->SetActive(CanShowAds(ItemController::LUCKY_GIFT_ADS_NAME));
}

std::string InfoDetailController::ShowFreeItem() {
  BtnUseType4->SetActive(idb->IsUsable());
  // Only a first mark that the item can be sold. ShowRecharge may take it back, and
  // ShowSellButtons picks the button finally shown.
  BtnSell->SetActive(CurrentDisposalOf(*idb) == Disposal::Sell);
  for (const Ref<Text>& price : {txtSellPreice, txtSellPreice1}) price->SetText(fmt::format("+{}", idb->SellPrice));

  std::string description = Description(*iid);
  const bool isChest = idb->ItemType == item_kind::kChest;
  if ((idb->CanDropItem() || isChest) && iid->CurrentItemCandrop > 0) description += Sentence("txt_info_can_drop");
  if (IsEmptyGenerator()) description += Sentence("txt_info_recharge");
  // While one chest is recorded as opening, another closed chest gets this text in place of its
  // description, and no open button, since ShowChest is skipped.
  if (isChest && iid->UnlockStart == IngameItemData::kClosed && !Store().GetGameData().CurrentUnlockChest.empty())
    description = Sentence("txt_info_open_1_chest");
  else if (isChest)
    ShowChest();
  if (IsEmptyGenerator()) ShowRecharge(RechargePrice(*iid, *idb), "txt_Recharge");
  if (IsOutOfSubDrops()) ShowRecharge(SubDropPrice(*iid, *idb), "txt_Speed_Up");
  return description + (idb->IsMaxLevel() ? Tr("txt_info_cannot_merge") : Sentence("txt_info_can_merge"));
}

void InfoDetailController::ShowChest() {
  if (IsOpeningChest()) {
    SetCost(RechargePrice(*iid, *idb));
    ShowOpeningTime();
    // ShowOnly also takes away the sell mark that ShowFreeItem may have set.
    ShowOnly(*btnRechargeOrSpeedUp);
  } else if (iid->UnlockStart == IngameItemData::kClosed) {
    txtOpenTime->SetKey("txt_minutes_short", {std::to_string(idb->StackRecharge / kSecondsPerMinute)});
    BtnOpenChest->SetActive(true);
  }
}

void InfoDetailController::ShowRecharge(int price, const std::string& titleKey) {
  // While a recharge is on offer the item cannot be sold.
  BtnSell->SetActive(false);
  // The tutorial's gift holds for as long as its generator stays selected.
  SetCost(isDoingTut ? 0 : std::max(1, price));
  txtBtnSpeedUpTitle->SetKey(titleKey);
  SetupBtnAds(kRechargeAd);
}

void InfoDetailController::ShowSellButtons() {
  using namespace item_kind;
  const bool maySell = Store().Level() >= kFirstSellingLevel;
  // The mark set by ShowFreeItem becomes one of two buttons, or none below the selling level.
  if (BtnSell->ActiveSelf()) {
    const bool isSource = IsOfKind(*idb, {kGenerator, kRefilledSource, kCobwebSource});
    BtnSell->SetActive(maySell && isSource);
    BtnSell2->SetActive(maySell && !isSource);
    return;
  }
  // Read before ApplyRechargeGate may hide the gem button, so an empty generator gets no remove
  // button even if its recharge is then withheld.
  const bool recharging = btnRechargeOrSpeedUp->ActiveSelf() || btnRechargeAds->ActiveSelf();
  BtnRemove->SetActive(maySell && iid->IsFree() && !recharging && CurrentDisposalOf(*idb) == Disposal::Remove &&
                       !IsOfKind(*idb, {kConsumable, kChest, kFreeSource}));
}

// Paying to recharge is offered only from its tutorial on, which one particular generator starts. An opening chest
// is no recharge: its button carries the time left, which it always shows.
void InfoDetailController::ApplyRechargeGate() {
  if (!btnRechargeOrSpeedUp->ActiveSelf() || IsOpeningChest()) return;
  // Below level 4 the button is hidden. From there on it stays if the tutorial is done. If not,
  // only a free item with the tutorial's ID keeps it, at no cost, and starts the tutorial.
  const bool oldEnough = Store().Level() >= kFirstRechargeLevel;
  if (oldEnough && Store().IsDoneTutorial(kRechargeTutorial)) return;
  if (!oldEnough || iid->ID != kTutorialGenerator || !iid->IsFree()) return btnRechargeOrSpeedUp->SetActive(false);
  // The flag also stops OnTick from replacing the free price with the running one.
  isDoingTut = true;
  SetCost(0);
  StartTutorialOnce(kRechargeTutorial);
}

void InfoDetailController::SetCost(int gems) {
  // Label and charge are set together, so the player pays what the button shows.
  Cost = gems;
  ShowGems(*txtSpeedUpCost, gems);
}

void InfoDetailController::ShowOpeningTime() {
  const double left = SecondsLeft(idb->StackRecharge, iid->DropItemTimeStamp);
  txtBtnSpeedUpTitle->SetText(ToolHelper::GetTextTime(std::max(0.0, left)));
}

std::string InfoDetailController::BubbleCountdown() const {
  return ToolHelper::GetTextTime(std::max(0.0, kBubbleCountdown - SecondsBetween(iid->BubbleTimeStamp, Clock::Now())));
}

void InfoDetailController::DoEffectBtnRecharge() {
  // The video button is preferred if both are shown, and the other buttons are hidden.
  Node& button = btnRechargeAds->ActiveSelf() ? *btnRechargeAds : *btnRechargeOrSpeedUp;
  if (!button.ActiveSelf()) return;
  ShowOnly(button);
  // A call during a running tween would otherwise start from an enlarged button.
  tween::Kill(button);
  button.scale = Vec2{1};
  tween::Scale(button, 1.2f, 0.1f).SetLoops(2, true);
}

void InfoDetailController::OnTick() {
  if (!idb) return;
  if (IsOpeningChest() || (IsEmptyGenerator() && !isDoingTut)) {
    const int price = RechargePrice(*iid, *idb);
    // A price of 1 becomes 0 and is shown as free, a price of 2 stays.
    SetCost(price < kLeastRunningPrice ? 0 : price);
  }
  if (IsOpeningChest()) ShowOpeningTime();
  // The gift is a bubble too, so it has to be caught before the general bubble texts.
  if (IsLuckyGift(*iid)) return ShowLuckyGift();
  if (!iid->IsBubble()) return;
  txtbtnUnlockCooldown->SetText(BubbleCountdown());
  bubbleAdsCountDownText->SetText(BubbleCountdown());
}

}  // namespace tavora
