/*
 * Builds the info bar as one row: an area that tells of the item, then hidden action buttons, each
 * bound to a method of InfoDetailController. The builders store the buttons and several of their
 * labels in the controller's fields, through which it can reach them. The buttons share one
 * OnceGuard that sits on the row, so it must be there before the first button is built.
 * ReleasesOnAnotherItem compares the controller's item in each late update and frees the guard
 * once it changes.
 */
#include "scenes/board/info_bar.h"

#include "scenes/kit/kit.h"
#include "scenes/shell/reward_popup.h"

namespace tavora {
namespace {

using Bar = kit::Part<InfoDetailController>;

constexpr Vec2 kButtonSize{196, 124};
constexpr float kSlotSide = 118;
constexpr TextStyle kDescription = kit::kCaption.Sized(28).Aligned(Align::Start);

// The bar's actions hold one another only while they act on one item: another item's are free at once.
class ReleasesOnAnotherItem : public Component {
 public:
  // Both are set from outside after the component is added, and LateUpdate uses them unchecked, so
  // they must be filled before the first frame reaches it.
  Ref<InfoDetailController> bar;
  Ref<kit::OnceGuard> guard;

 private:
  void LateUpdate() override {
    // While the item stays the same the guard is left as it is, so a tapped action goes on
    // blocking the others. Going from item A to item B releases it once, in the same frame's late
    // update.
    if (bar->iid == shown) return;
    shown = bar->iid;
    guard->Release();
  }
  // Starts as a default record, so the first item that differs from it releases the guard too.
  ItemRecord shown;
};

// What a caller may want to keep of a button. `value` is a real label even for a button without a
// value; it is only inactive then.
struct ActionParts {
  kit::Part<Button> button;
  kit::Part<Text> title;
  kit::Part<Text> value;
};

// A title over an icon and a value. Without a `valueName` the icon stands alone.
ActionParts ActionButton(Node& row, std::string name, kit::ButtonLook look, const std::string& titleKey,
                         const std::string& icon, std::string valueName, Action onClick) {
  const auto button = kit::Box(row, std::move(name), kButtonSize).Hidden();
  kit::Background(button, look.picture);
  const auto title = kit::ButtonLabel(button, "Title", look, 32).Pin(kit::kTop, {0, -10});
  // 196 - 28 = 168 units, the same width as the line below, which leaves 14 free on either side of
  // the button.
  title->maxWidth = kButtonSize.x - 28;
  // With an empty key the title keeps no fixed text, and the caller can give the label to the
  // controller to write in.
  if (!titleKey.empty()) title->SetKey(titleKey);
  const auto line = kit::Row(button, "Line", 6).Size(kButtonSize.x - 28, 52).Pin(kit::kBottom, {0, 20});
  kit::Icon(line, InfoDetailController::kPriceIconName, icon, 48);
  // Asked before the name is moved from in the next statement; afterwards the string could no
  // longer tell.
  const bool hasValue = !valueName.empty();
  const auto value = kit::ButtonLabel(line, hasValue ? std::move(valueName) : "Value", look, 38);
  value.node.SetActive(hasValue);
  // Each of the bar's actions spends or grants, and the action that follows takes the tapped one's place: a sale's
  // undo, or the sale of an item just freed. So they share one guard, and a double tap does one of them.
  return {kit::Once(kit::Tappable(button, std::move(onClick)), *row.Get<kit::OnceGuard>()), title, value};
}

// Name and description, the sold text and the introduction are laid over the same space, so those
// not in use have to be hidden or they would be drawn over one another.
void AddItemArea(const Bar& bar) {
  const auto info = kit::Box(bar, "Info", {0, kSlotSide + 10}).Flex();
  bar->Info = info;
  const auto slot = kit::Slot(info, "Slot", kSlotSide).Pin(kit::kLeft);
  bar->icon = kit::Icon(slot, "icon", "", 100);
  bar->BtnInfoDetail =
      kit::Tappable(kit::Box(slot, "BtnInfoDetail").Fill(), bar.Bind(&InfoDetailController::OnBtnInfoClick));
  kit::Icon(*bar->BtnInfoDetail, "Mark", "button_info", 52).CenterOn(kit::kTopRight, {-10, -10});

  // The texts start 118 + 24 = 142 units in, which is 24 clear of the slot.
  const float left = kSlotSide + 24;
  // Hands the label back, so that it can stand inside an assignment or have more calls chained to
  // it.
  const auto boxed = [](const kit::Part<Text>& label) {
    label->sizing = Text::Sizing::Box;
    return label;
  };
  bar->txtInfoName =
      boxed(kit::Label(info, "txtInfoName", kit::kBody.Aligned(Align::Start)).AlongTop({left, 0, 0, 0}).Height(48));
  bar->txtInfoDes = boxed(kit::Label(info, "txtInfoDes", kDescription).Fill({left, 46, 0, -4}));
  bar->UndoSell = boxed(kit::Caption(info, "txt_info_sold", kDescription).Fill({left, 46, 0, 0})).Named("UndoSell");
  const auto introduction = kit::Box(info, "IntroduceText").Fill();
  kit::Icon(introduction, "Hand", "hand", 92).Pin(kit::kLeft, {13, 0});
  boxed(kit::Caption(introduction, "txt_info_introduce", kDescription.Sized(34)).Fill({left, 0, 0, 0}));
  bar->IntroduceText = introduction;
}

// Two of these buttons sell by the same action and differ in colour and in the price label that
// each one owns, so a new price has to reach the label of the button on show.
void AddSellButtons(const Bar& bar) {
  using Controller = InfoDetailController;
  const Action sell = bar.Bind(&Controller::OnBtnSellClick);
  const auto source = ActionButton(bar, "BtnSell", kit::kRedButton, "txt_sell", "icon_Coin", "txtSellPreice", sell);
  bar->BtnSell = source.button;
  bar->txtSellPreice = source.value;
  const auto plain = ActionButton(bar, "BtnSell2", kit::kGoldButton, "txt_sell", "icon_Coin", "txtSellPreice1", sell);
  bar->BtnSell2 = plain.button;
  bar->txtSellPreice1 = plain.value;
  bar->BtnRemove = ActionButton(bar, "BtnRemove", kit::kGoldButton, "txt_remove", "icon_trash", "",
                                bar.Bind(&Controller::OnBtnRemoveClick))
                       .button;
  bar->BtnSellConfirm = ActionButton(bar, "BtnSellConfirm", kit::kRedButton, "txt_sure", "icon_trash", "",
                                     bar.Bind(&Controller::OnBtnConfirmSellClick))
                            .button;
  bar->BtnUndo = ActionButton(bar, "BtnUndo", kit::kTealButton, "txt_undo", "icon_undo", "",
                              bar.Bind(&Controller::OnBtnUndoSellClick))
                     .button;
}

// The value is a fixed text, so no price label goes to the controller. The title is still
// returned, for callers that use it as a countdown.
ActionParts VideoAction(const Bar& bar, std::string name, const std::string& titleKey,
                        void (InfoDetailController::*action)()) {
  const auto video =
      ActionButton(bar, std::move(name), kit::kTealButton, titleKey, "icon_video", "Free", bar.Bind(action));
  video.value->SetKey("txt_free");
  return video;
}

// The price label takes the name given here and comes back as `value`, for the caller to store.
ActionParts GemAction(const Bar& bar, std::string name, std::string priceName, void (InfoDetailController::*action)()) {
  return ActionButton(bar, std::move(name), kit::kGreenButton, "", "icon_Gem", std::move(priceName), bar.Bind(action));
}

void AddSourceButtons(const Bar& bar) {
  using Controller = InfoDetailController;
  bar->BtnUseType4 = ActionButton(bar, "BtnUseType4", kit::kGreenButton, "txt_use", "hand", "",
                                  bar.Bind(&Controller::OnBtnUseType4Click))
                         .button;
  // Here the value beside the icon is the opening time, not a price.
  const auto open = ActionButton(bar, "BtnOpenChest", kit::kGreenButton, "txt_open", "icon_clock", "txtOpenTime",
                                 bar.Bind(&Controller::OnBtnBtnOpenChestClick));
  bar->BtnOpenChest = open.button;
  bar->txtOpenTime = open.value;
  bar->btnRechargeAds = VideoAction(bar, "btnRechargeAds", "txt_Recharge", &Controller::OnBtnSpeedAdsClick).button;
  const auto gems =
      GemAction(bar, "btnRechargeOrSpeedUp", "txtSpeedUpCost", &Controller::OnClickBtnRechargeOrBtnSpeedUp);
  bar->btnRechargeOrSpeedUp = gems.button;
  bar->txtBtnSpeedUpTitle = gems.title.Named("txtBtnSpeedUpTitle");
  bar->txtSpeedUpCost = gems.value;
}

void AddBubbleButtons(const Bar& bar) {
  using Controller = InfoDetailController;
  const auto video = VideoAction(bar, "btnUnlockBubbleAds", "", &Controller::OnBtnUnlockBubbleAdsClick);
  bar->btnUnlockBubbleAds = video.button;
  bar->bubbleAdsCountDownText = video.title.Named("bubbleAdsCountDownText");
  const auto gems = GemAction(bar, "btnUnlock", "txtUnlockCost", &Controller::OnBtnUnlockClick);
  bar->btnUnlock = gems.button;
  bar->txtbtnUnlockCooldown = gems.title.Named("txtbtnUnlockCooldown");
  bar->txtUnlockCost = gems.value;

  bar->BtnAdsUnlockLuckyGift =
      VideoAction(bar, "BtnAdsUnlockLuckyGift", "txt_open", &Controller::OnClickUnlockLuckyGift).button;
  // Shares its action with `btnUnlock` above, whereas the two video buttons each have their own.
  const auto gift = GemAction(bar, "btnUnlockLuckyGifGem", "txtUnlockLuckyGiftCost", &Controller::OnBtnUnlockClick);
  bar->btnUnlockLuckyGifGem = gift.button;
  bar->txtAdsUnlockLuckyGiftCountDown = gift.title.Named("txtAdsUnlockLuckyGiftCountDown");
  bar->txtUnlockLuckyGiftCost = gift.value;
}

}  // namespace

InfoDetailController& AddInfoBar(Node& place) {
  // Read once, so `place` must have its size before the call; the row does not follow a later
  // change.
  const Vec2 size = place.Size();
  const auto row = kit::Row(place, "InfoDetailController", 10).Size(size.x, size.y).Padding({22, 12, 20, 22});
  kit::Background(row, "card");
  const Bar bar = row.With<InfoDetailController>();
  const auto releases = row.With<ReleasesOnAnotherItem>();
  releases->bar = bar;
  // Has to come before the buttons: ActionButton fetches the guard from the row and dereferences
  // it straight away.
  releases->guard = row.With<kit::OnceGuard>();
  bar->rewardPanelTemplate = RewardPanelTemplate;
  AddItemArea(bar);
  AddSourceButtons(bar);
  AddBubbleButtons(bar);
  AddSellButtons(bar);
  return *bar;
}

}  // namespace tavora
