/*
 * Keeps the strip's counters in line with the store and opens the panels behind its buttons.
 * Messages about data and experience redraw it, while Update ticks the energy about once a second
 * and asks about the shop's dot at a longer interval. The coin, gem and ordinary energy counters
 * pass through Shown, which takes off the amounts in `held`, so the store can be ahead of what the
 * player sees. Hold, Release and the flights change that list and then redraw.
 */
#include "foundation/ui/top_bar_controller.h"

#include "economy/ads/video_placements.h"
#include "economy/shop/shop_panel_controller.h"
#include "engine/engine.h"
#include "foundation/core/message_manager.h"
#include "foundation/core/tool_helper.h"
#include "foundation/data/data_controller.h"
#include "foundation/ui/small_behaviours.h"
#include "foundation/ui/ui_controller.h"
#include "progression/decoration/decoration_skin_panel.h"

namespace tavora {
namespace {

constexpr int kEnergyPurchaseLevel = 4;
constexpr int kShopLevel = 5;
constexpr double kSecondsBetweenDotChecks = 30;

}  // namespace

void TopBarController::Start() {
  UpdateStatus();
  MessageManager::Instance().AddSubcriber(RuxMessageType::OnDataChange, *this);
  MessageManager::Instance().AddSubcriber(RuxMessageType::OnGainExp, *this);
  CheckNotification();
}

void TopBarController::Handle(const Message& message) {
  UpdateStatus();
  if (message.type == RuxMessageType::OnGainExp)
    AudioController::Instance().PlaySfx(Store().CanLevelUp() ? sfxLvUpAvailable : sfxCollectExperience);
}

void TopBarController::UpdateStatus() {
  levelText->SetText(Store().Level());
  ShowCounters();
  // The image covers what is still open: a progress of 0.75 leaves a fill of 0.25. The effect
  // below needs a fill of exactly 0, which is a progress of 1.
  TaskLevelProgress->fillAmount = 1 - Store().GetTaskLevelProgress();
  effCanLevelUp->SetActive(TaskLevelProgress->fillAmount == 0);
}

void TopBarController::ShowEnergy() {
  const bool unlimited = Store().IsUnlimitedEnergy();
  energyIcon->SetSprite(imageEneryIcons[unlimited ? 1 : 0]);
  buyEnergyIcon->SetActive(!unlimited);
  // While energy is unlimited the text is a clock, so amounts held back play no part in it.
  energyText->SetText(unlimited ? EnergyCounterText() : std::to_string(Shown(Currency::Energy)));
}

void TopBarController::ShowCounters() {
  goldText->SetText(Shown(Currency::Coin));
  rubyText->SetText(Shown(Currency::Gem));
  ShowEnergy();
}

int TopBarController::Shown(Currency currency) {
  // Entries end by themselves here, once their owner is gone or their amount has run down, so an
  // owner that dies without Release cannot keep a counter low.
  std::erase_if(held, [](const Held& entry) { return !entry.owner || *entry.amount <= 0; });
  double back = 0;
  for (const Held& entry : held)
    if (entry.currency == currency) back += *entry.amount;
  const int value = currency == Currency::Coin  ? Store().Gold()
                    : currency == Currency::Gem ? Store().Gem()
                                                : Store().Energy();
  // With 500 in the store and 120 held, the counter shows 380; when a flight has counted half of
  // the 120 in, it shows 440. The sum stays fractional until this point, so a running count is
  // rounded once.
  return static_cast<int>(std::round(value - back));
}

void TopBarController::Hold(Currency currency, int amount, const Component& owner) {
  held.push_back({currency, std::make_shared<double>(amount), Ref<const Component>(owner)});
  ShowCounters();
}

void TopBarController::Release(const Component& owner) {
  // Drops the owner's entries in every currency. Flights are held in the name of the bar itself,
  // so releasing another owner leaves them running.
  std::erase_if(held, [&owner](const Held& entry) { return entry.owner.Get() == &owner; });
  ShowCounters();
}

std::string EnergyCounterText() {
  if (!Store().IsUnlimitedEnergy()) return std::to_string(Store().Energy());
  const int left = Store().UnlimitedEnergyDuration();
  // Minutes are not carried into hours: 3725 seconds read 62:05.
  return fmt::format("{:02}:{:02}", left / kSecondsPerMinute, left % kSecondsPerMinute);
}

void TopBarController::CheckNotification() {
  // The setting counts as 1 until the shop is first opened from here, which stores 0 and puts the
  // dot out for good.
  const bool invited = Prefs().GetInt(SHOULD_SHOW_TOP_NOTIFICATION, 1) == 1 && ShopIsOpen();
  gemNotification->SetActive(invited && CanWatch("Ad_Gem"));
}

void TopBarController::Update() {
  const double now = Time().now;
  if (now - timeStamp > 1) {
    timeStamp = now;
    TickEnergy();
  }
  // Handle does not refresh the dot, so a change in whether the video can be watched is picked up
  // by asking again.
  if (now - notiTimeStamp > kSecondsBetweenDotChecks) {
    notiTimeStamp = now;
    CheckNotification();
  }
}

int TopBarController::CalculateTimePassUnlimitedEnergy() const { return Store().CalculateTimePassUnlimitedEnergy(); }

void TopBarController::TickEnergy() {
  const int passed = CalculateTimePassUnlimitedEnergy();
  // The time passed is taken off before ShowEnergy, which then draws the new remainder, or the
  // plain energy once none is left.
  Store().SetUnlimitedEnergyDuration(Store().UnlimitedEnergyDuration() - passed);
  // By whole seconds, or a tick that comes a hair early would cost nothing.
  if (Store().UnlimitedEnergyDuration() > 0) Store().MoveUnlimitedEnergyTimeStamp(passed);
  ShowEnergy();
  const auto secondsLeft = Store().RegenerateEnergy(DataController::EnergyDriver::TopBar);
  // Without a value there is no countdown to show; the 0 is a mere filler, as the text is not set
  // while hidden.
  UpdateTextEnergyCountTime(secondsLeft.has_value(), ToolHelper::GetTextTime(secondsLeft.value_or(0), true));
}

void TopBarController::UpdateTextEnergyCountTime(bool active, const std::string& text) {
  // Switches the parent, so that whatever frames the label goes with it.
  energyCountDownText->GetNode().Parent()->SetActive(active);
  if (active) energyCountDownText->SetText(text);
}

void TopBarController::OnClickEnergyBtn() {
  if (Store().Level() < kEnergyPurchaseLevel || Store().UnlimitedEnergyDuration() > 0) return;
  OpenEnergyPurchase(energyPanelTemplate);
  // UIController reads this flag and keeps its hint away while it is up.
  Store().showPopup = true;
}

void TopBarController::OnClickCashExchange() {
  Instantiate(cashExchangeTemplate);
  Store().showPopup = true;
}

void TopBarController::OnClickLevelBtn() {
  if (FindInScenes<DecorationSkinPanel>()) return;
  Instantiate(levelPanelTemplate);
  Store().showPopup = true;
}

bool TopBarController::ShopIsOpen() { return Store().Level() >= kShopLevel; }

void TopBarController::Notify(const std::string& text) {
  const auto* bar = FindInScenes<TopBarController>();
  if (bar && bar->notice) bar->notice->OnShow(text);
}

void TopBarController::OnClickOpenShop(const std::string& focusRegion) {
  if (!ShopIsOpen()) return Notify(Tr("txt_shop_opens_at", {std::to_string(kShopLevel)}));
  // Stored before CheckNotification, which reads it back and so puts the dot out at once.
  Prefs().SetInt(SHOULD_SHOW_TOP_NOTIFICATION, 0);
  ShopPanelController::Spawn(shopPanelTemplate, focusRegion);
  CheckNotification();
  Store().showPopup = true;
}

}  // namespace tavora
