/*
 * Assembles the restaurant scene: the stage, a canvas whose state machine starts in the main menu,
 * the decoration mode and the skin panel. The play shell is built before the menu, which hangs its
 * icons in the shell's corner groups and shares its play button. Popups are not built with the
 * scene; the menu only keeps their templates. A separate function sets up the decoration data
 * service.
 */
#include "scenes/restaurant/decoration_scene.h"

#include "economy/ads/banner_clearance.h"
#include "foundation/ui/tutorial_start.h"
#include "progression/decoration/decoration_data_controller.h"
#include "progression/decoration/main_menu_state.h"
#include "progression/decoration/menu_decoration_state.h"
#include "scenes/kit/kit.h"
#include "scenes/offers/offer_screens.h"
#include "scenes/orders/order_screens.h"
#include "scenes/pass/pass_screens.h"
#include "scenes/restaurant/furniture_looks.h"
#include "scenes/restaurant/restaurant_stage.h"
#include "scenes/restaurant/skin_panel.h"
#include "scenes/settings/settings_screens.h"
#include "scenes/shell/play_shell.h"
#include "scenes/shell/reward_popup.h"

namespace tavora {
namespace {

constexpr float kMargin = 24;
// Each bar has two heights, the second for when a banner ad takes up the bottom of the screen;
// BannerClearance is given both.
constexpr float kMenuBarY = 50, kMenuBarYOverBanner = 160;
constexpr float kDecorationBarY = 165, kDecorationBarYOverBanner = 265;
constexpr float kSideColumnWidth = 168;

/// A column of icons that hangs under the top bar.
kit::Part<Node> SideColumn(Node& menu, std::string name, Vec2 corner) {
  // A corner with x of 0 is on the left, where inward is to the right (+24); on the right side the
  // sign turns (-24).
  const float inward = corner.x == 0 ? kMargin : -kMargin;
  return kit::Column(menu, std::move(name), 28).Width(kSideColumnWidth).Pin(corner, {inward, -kTopBarHeight - 56});
}

void AddSideIcons(const kit::Part<MainMenuState>& menu, const PlayShell& shell) {
  const auto left = SideColumn(menu, "LeftIcons", kit::kTopLeft);
  MakeCornerGroup(*shell.ui, left, Corner::Left);
  // Made without an action of its own and passed to MakeMissionButton, the only place where it is
  // set up further.
  MakeMissionButton(
      kit::MenuButton(left, "DailyMissionBtn", "icon_missions", "txt_missions", nullptr, kit::kTealButton), false);

  // The entry's controller goes under the shell's ui and only its button into the menu's column,
  // so the controller does not depend on the menu being active.
  menu->eventPassController = AddPassEntry(shell.ui, left);

  const auto right = SideColumn(menu, "RightIcons", kit::kTopRight);
  MakeCornerGroup(*shell.ui, right, Corner::Right);
  AddRestaurantOffers(*shell.ui.node.Parent(), right, *shell.topBar);
  menu->removeAdsPopUpTemplate = RemoveAdsPopupTemplate;
}

kit::Part<Button> PlayButton(Node& parent, Action onClick) {
  const auto play = kit::BlankButton(parent, "goBtnPlay", std::move(onClick)).Size(440, 176);
  kit::Bob(kit::Icon(play, "Icon", "icon_6_1_4", 124), 4);
  kit::ButtonLabel(play, "Label", kit::kGreenButton, 84)->SetKey("txt_play");
  return play;
}

// Fills the menu's and the shell's fields alike, so the shell must exist by now. Both groups sit
// in one bar, so a banner lifts them together.
void AddBottomBar(const kit::Part<MainMenuState>& menu, const PlayShell& shell) {
  const auto bar = kit::Box(menu, "bottomRegions").AlongBottom({kMargin, 0});
  bar.With<BannerClearance>(kMenuBarY, kMenuBarYOverBanner);

  const auto left = kit::Row(bar, "BottomLeft", 14).Pin(kit::kBottomLeft);
  MakeCornerGroup(*shell.ui, left, Corner::BottomLeft);
  const auto tasks =
      kit::MenuButton(left, "taskBtn", "icon_tasks", "txt_tasks", menu.Bind(&MainMenuState::OnClickTaskBtn));
  const auto badge = kit::Badge(tasks, "taskNotification", "totalTask");
  menu->taskNotification = badge.root;
  menu->totalTask = badge.label;
  menu->decorationBtn = kit::MenuButton(left, "decorationBtn", "icon_decorate", "txt_decorate",
                                        menu.Bind(&MainMenuState::OnClickDecorationBtn));
  kit::MenuButton(left, "settingBtn", "icon_settings", "txt_settings", menu.Bind(&MainMenuState::OnClickSettingBtn));

  const auto right = kit::Row(bar, "BottomRight").Pin(kit::kBottomRight);
  MakeCornerGroup(*shell.ui, right, Corner::BottomRight);
  // The play button serves three ends: it starts the game, is the shell's goBtnPlay and marks
  // itemInQueuePosition. The assignment has to come before the idle hint, which reads goBtnPlay
  // from the shell.
  menu->itemInQueuePosition = shell.ui->goBtnPlay = PlayButton(right, menu.Bind(&MainMenuState::OnClickStartBtn));
  AddIdleHint(*shell.ui, *shell.ui->goBtnPlay);
}

Node& AddMainMenu(Node& canvas, const PlayShell& shell) {
  // The node is named by the state's own constant, as the decoration mode is, so the name is kept
  // in one place.
  const auto menu = kit::Box(canvas, MainMenuState::kStateName).Fill().With<MainMenuState>();
  AddSideIcons(menu, shell);
  AddBottomBar(menu, shell);
  menu->itemPropTemplate = ItemPropTemplate;
  menu->tutorial10000000Template = TutorialTemplate("10000000");
  menu->dailyMissionTutTemplate = TutorialTemplate("ShowDailyMission");
  menu->PfStory_2 = TutorialTemplate("Story_2");
  menu->pfStory_OpenRes2 = TutorialTemplate("Story_OpenRes2");
  menu->taskPanelTemplate = TaskPanelTemplate;
  menu->settingPanelTemplate = SettingsPanelTemplate;
  menu->updateVersionTemplate = UpdatePanelTemplate;
  menu->rateUsTemplate = RateUsTemplate;
  return menu;
}

// Returns the bar and not the mode, since the bar is what the caller needs to keep the bubbles
// above.
Node& AddDecorationMode(Node& canvas) {
  const auto mode = kit::Box(canvas, MenuDecorationState::kStateName).Fill().With<MenuDecorationState>();
  const auto bar = kit::Row(mode, "bottomRegions", 24).Width(1032).CenterOn(kit::kBottom);
  bar.With<BannerClearance>(kDecorationBarY, kDecorationBarYOverBanner);
  kit::MenuButton(bar, "menuBtn", "icon_restaurant", "txt_back", mode.Bind(&MenuDecorationState::OnClickMenuBtn));
  // Flex gives the hint whatever the back button leaves of the bar's 1032.
  const auto hint = kit::Row(bar, "Hint").Padding({36, 0, 44, 10}).Height(124).Flex();
  kit::Background(hint, "card");
  kit::Icon(hint, "Icon", "icon_decorate", 80);
  kit::Caption(hint, "txt_decorate_hint");
  return bar;
}

// The shade is clear, so the scene stays visible beneath it while this screen is up.
Node& BlockCanvasTemplate(Node& parent) {
  const auto screen = kit::Screen(parent, "blockCanvas", sorting::kFlying);
  kit::Shade(screen, "Blocker", kClear);
  return screen;
}

}  // namespace

void BuildDecorationScene(Node& scene) {
  AddRestaurantStage(scene);
  const auto canvas = kit::Screen(scene, "MainCanvas").With<StateMachine>();
  // The shell is an argument here, so it is complete before any of the menu is built.
  canvas->defaultState = AddMainMenu(canvas, AddPlayShell(canvas));
  KeepBubblesAbove(scene, AddDecorationMode(canvas));
  // Added to the canvas last, after the menu and the decoration mode, and so drawn over both.
  AddSkinPanel(canvas);
}

void AddDecorationService(Node& scene) {
  // Registered ahead of the service, so the looks are in place before the controller exists.
  RegisterFurnitureTemplates();
  const auto service = kit::Box(scene, "DecorationDataController").With<DecorationDataController>();
  service->blockCanvas = BlockCanvasTemplate;
  // The service's own node is the container, so block screens are kept apart from the main canvas.
  service->blockContainer = service;
}

}  // namespace tavora
