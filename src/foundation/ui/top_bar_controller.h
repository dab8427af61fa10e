// The strip with the level, energy, coins and gems. It also drives energy once a second, and flies currency to itself.
#pragma once

#include <array>
#include <memory>
#include <optional>

#include "engine/core/template.h"
#include "foundation/core/audio_controller.h"
#include "foundation/core/message.h"
#include "foundation/rewards/payout.h"

namespace tavora {

class Image;
class InGameNotification;
class Text;

/// Each play scene has one; find it by type.
class TopBarController : public Component, public IMessageHandle {
 public:
  static constexpr const char* SHOULD_SHOW_TOP_NOTIFICATION = "should_show_top_notification";

  Ref<Node> goStarterPackIcon;
  Ref<Text> levelText, goldText, rubyText, energyText, energyCountDownText;
  /// Where the flights end.
  Ref<Node> tfGold, tfRuby, tfEnergy;
  /// Covers the share of the level's orders that are still open.
  Ref<Image> TaskLevelProgress;
  Ref<Image> energyIcon;
  Ref<Node> effCanLevelUp, gemNotification, buyEnergyIcon;
  /// Says why a tap leads nowhere yet, such as on the shop before its level.
  Ref<InGameNotification> notice;
  Template energyPanelTemplate, levelPanelTemplate, cashExchangeTemplate, shopPanelTemplate;
  Template goldPropTemplate, rubyPropTemplate, energyPropTemplate, unlimitedEnergyProp;
  AudioClip sfxCollectExperience, sfxLvUpAvailable;
  /// The ordinary energy icon and the unlimited one.
  std::array<std::string, 2> imageEneryIcons;

  void Handle(const Message& message) override;
  void UpdateStatus();
  /// The dot that invites to the shop's rewarded gems.
  void CheckNotification();
  int CalculateTimePassUnlimitedEnergy() const;
  void UpdateTextEnergyCountTime(bool active, const std::string& text);

  void OnClickEnergyBtn();
  void OnClickCashExchange();
  void OnClickLevelBtn();
  void OnClickOpenShop(const std::string& focusRegion);
  /// Below its level the shop does not open, its buttons show it locked, and a tap on them says from which level it
  /// opens.
  static bool ShopIsOpen();
  /// Shows `text` in the notice of the scene's top bar, if the scene has one.
  static void Notify(const std::string& text);

  /// Keeps an amount that has been paid but not yet collected off its counter, for as long as `owner` lives or until
  /// `Release`; a flight holds its own amount until it has counted in.
  void Hold(Currency currency, int amount, const Component& owner);
  void Release(const Component& owner);

  // The flights only animate: change the value first. Points are in world units. Without `desPos` they go to this
  // bar, with a sound.
  void SpawnEarnEffect(Currency currency, Vec2 spawnPos, int amount, std::optional<Vec2> desPos = {});
  void SpawnEarnGoldEffect(Vec2 spawnPos, int amount, std::optional<Vec2> desPos = {});
  void SpawnEarnRubyEffect(Vec2 spawnPos, int amount, std::optional<Vec2> desPos = {});
  void SpawnEarnEnergyEffect(Vec2 spawnPos, int amount, std::optional<Vec2> desPos = {});
  void SpawnEarnUnlimitedEnergyEffect(Vec2 spawnPos, int amount, std::optional<Vec2> desPos = {});

 private:
  void Start() override;
  void Update() override;
  void TickEnergy();
  void ShowEnergy();
  void ShowCounters();
  /// The value less what is held back.
  int Shown(Currency currency);
  /// Counts a flight's amount in as it lands.
  void CountIn(Currency currency, int amount);

  struct Held {
    Currency currency;
    /// A flight's share falls to nothing as it counts in.
    std::shared_ptr<double> amount;
    Ref<const Component> owner;
  };
  std::vector<Held> held;

  double timeStamp = 0;
  double notiTimeStamp = 0;
};

/// The energy, or the minutes and seconds left while it is unlimited.
std::string EnergyCounterText();

/// Sends up to five copies of `prop` along curves from one world point to another, one after the other.
void FlyProps(const Template& prop, Vec2 spawnPos, Vec2 desPos, int amount);

}  // namespace tavora
