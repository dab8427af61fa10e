/*
 * Builds the row of level, energy, coin and gem counters at the top of the scene. AddTopBar makes
 * the controller first, because the helpers write the texts, icons and badges into its fields and
 * bind their taps to it. Energy, coins and gems share one kind of counter; the level has a layout
 * of its own. While a popup is open, a component on the bar's screen changes its layer and stops
 * its taps.
 */
#include "scenes/shell/top_bar.h"

#include "scenes/kit/kit.h"
#include "scenes/shell/play_shell.h"

namespace tavora {
namespace {

using Bar = kit::Part<TopBarController>;

// A popup dims everything but the counters, which are then only to be read.
class LitUnderPopups : public Component {
  // Layer and taps change together: a bar lifted above the dimming would otherwise still catch
  // taps while a popup is open. Both values are written anew on every update, so nobody has to
  // report that a popup opened or closed.
  void LateUpdate() override {
    const bool covered = PopupFrame::AnyOpen();
    GetNode().canvas->sortingOrder = covered ? sorting::kLitCounters : sorting::kTopBar;
    GetNode().blocksRaycasts = !covered;
  }
};

// The icon is a reference, so these parts can be put together only once the icon exists.
struct CounterParts {
  kit::Part<Node> pill;
  kit::Part<Text> label;
  Image& icon;
  kit::Part<Image> plus;
};

CounterParts AddCounter(Node& row, const char* name, const char* labelName, const char* icon, float width,
                        Action onClick) {
  const auto counter = kit::Counter(row, labelName, icon, width);
  // The whole counter takes the tap; the plus is just a picture on it.
  kit::Tappable(counter.root.Named(name), std::move(onClick));
  counter.label.Fill({70, 4, 72, 8});
  const auto plus = kit::Icon(counter.root, "Plus", "button_plus", 72).Pin(kit::kRight, {2, 2});
  // The icon is looked up by the name that kit::Counter gives it and used without a check, so the
  // two must keep the same name.
  return {counter.root, counter.label, *counter.root->Find("Icon")->Get<Image>(), plus};
}

void AddLevel(const Bar& bar, Node& row) {
  const auto pill = kit::Box(row, "BtnLevel", {206, 80});
  kit::Background(pill, "pill");
  kit::Tappable(pill, bar.Bind(&TopBarController::OnClickLevelBtn));
  const auto track = kit::Picture(pill, "pill_dark").Fill({52, 16, 16, 20});
  kit::Picture(track, "progress_fill").Fill(3);
  // The coloured fill lies full length beneath, and this dark cover hides what is still to be
  // earned. It is anchored at the right, so at 30% progress it has to cover 0.7 of the track.
  const auto open = kit::Picture(track, "pill_dark").Named("TaskLevelProgress").Fill();
  open->fill = Image::Fill::FromRight;
  bar->TaskLevelProgress = open;
  const auto badge = kit::Box(pill, "Star", Vec2{116}).CenterOn(kit::kLeft, {26, 2});
  bar->effCanLevelUp = kit::Glow(badge, "effCanLevelUp", 210);
  kit::Sparkles(*bar->effCanLevelUp, "Sparkles");
  kit::Icon(badge, "Icon", "icon_Exp", 116);
  bar->levelText = kit::Label(badge, "levelText", kit::kOutlined.Outlined(Color::Hex(0x46256B))).Fill({22, 14, 22, 4});
}

void AddEnergy(const Bar& bar, Node& row) {
  const auto energy =
      AddCounter(row, "BtnEnergy", "energyText", "icon_Energy", 236, bar.Bind(&TopBarController::OnClickEnergyBtn));
  bar->energyText = energy.label;
  bar->energyIcon = energy.icon;
  // The same icon is bound twice: as an image, whose picture can be changed, and as a node.
  bar->tfEnergy = energy.icon.GetNode();
  bar->buyEnergyIcon = energy.plus.Named("buyEnergyIcon");
  bar->imageEneryIcons = {"icon_Energy", "icon_UnlimitedEnergy"};
  const auto countdown =
      kit::Picture(energy.pill, "pill").Named("Countdown").Size(136, 54).CenterOn(kit::kBottom, {0, -14});
  // Only the text is bound. The pill around it starts hidden and is reached as the text's parent.
  bar->energyCountDownText =
      kit::Label(countdown.Hidden(), "energyCountDownText", kit::kBody.Sized(30)).Fill({10, 0, 10, 4});
}

void AddCoinsAndGems(const Bar& bar, Node& row) {
  const auto coins =
      AddCounter(row, "BtnCoins", "goldText", "icon_Coin", 254, bar.Bind(&TopBarController::OnClickCashExchange));
  bar->goldText = coins.label;
  bar->tfGold = coins.icon.GetNode();
  // The gem counter opens the shop with a fixed argument, while the coin counter opens the
  // exchange.
  const Action openShop = bar.Bind(&TopBarController::OnClickOpenShop, "GemsShop");
  const auto gems = AddCounter(row, "BtnGems", "rubyText", "icon_Gem", 226, openShop);
  bar->rubyText = gems.label;
  bar->tfRuby = gems.icon.GetNode();
  bar->gemNotification = kit::Badge(gems.pill, "gemNotification").root.Scaled(0.7f);
}

}  // namespace

Template PropTemplate(std::string picture) {
  // The lambda owns its copy of the name, because the template is stored and called long after
  // this function has returned.
  return [picture = std::move(picture)](Node& parent) -> Node& {
    const auto prop = kit::Icon(parent, "Prop", picture, 96).With<Animator>();
    prop->AddState("Appear", Clip(0.3f).Scale(prop, {{0, 0}, {0.18f, 1.25f}, {0.3f, 1}}));
    return prop;
  };
}

Bar AddTopBar(Node& scene) {
  const auto screen = kit::Screen(scene, "TopBar", sorting::kTopBar).With<LitUnderPopups>();
  const Bar bar = screen.With<TopBarController>();
  const auto row = kit::Row(bar, "Counters", 34).Padding({38, 0, 10, 0}).Height(kTopBarHeight).Pin(kit::kTop);
  AddLevel(bar, row);
  AddEnergy(bar, row);
  AddCoinsAndGems(bar, row);
  bar->goldPropTemplate = PropTemplate("icon_Coin");
  bar->rubyPropTemplate = PropTemplate("icon_Gem");
  bar->energyPropTemplate = PropTemplate("icon_Energy");
  bar->unlimitedEnergyProp = PropTemplate("icon_UnlimitedEnergy");
  bar->sfxCollectExperience = "sfx_collect_experience";
  bar->sfxLvUpAvailable = "sfx_lv_up_available";
  return bar;
}

}  // namespace tavora
