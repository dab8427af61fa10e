/*
 * Assembles what the play scenes share around a scene's canvas: the pool, the shared pictures, the
 * top bar and the interface controller's screen. AddPlayShell makes the controllers, links them to
 * one another and to the popups they open, and returns them so that the scene can bind the rest.
 * MakeCornerGroup and AddIdleHint take that interface controller and hand it further nodes of the
 * scene.
 */
#include "scenes/shell/play_shell.h"

#include "foundation/core/smart_pool.h"
#include "foundation/ui/small_behaviours.h"
#include "scenes/board/item_panels.h"
#include "scenes/kit/kit.h"
#include "scenes/offers/offer_screens.h"
#include "scenes/orders/order_screens.h"
#include "scenes/shell/reward_popup.h"
#include "scenes/shell/top_bar.h"
#include "scenes/shop/shop_panel.h"

namespace tavora {
namespace {

// Ties a corner to the controller field that receives its animator, by pointer to member, and to
// the names of its two states. The last field is the offset of the group when it is fully slid
// out.
struct CornerStates {
  Ref<Animator> UIController::*animator;
  const char* on;
  const char* off;
  Vec2 away;
};

constexpr float kSlide = 420;
constexpr float kSlideSeconds = 0.4f;
// Indexed by the value of Corner, so the rows must keep the order of its enumerators.
// Corner::TopRight is 4 and picks the last row, whose states are named TopLeftOn and TopLeftOff.
constexpr CornerStates kCorners[] = {
    {&UIController::AniLeft, "LeftOn", "LeftOff", {-kSlide, 0}},
    {&UIController::AniRight, "RightOn", "RightOff", {kSlide, 0}},
    {&UIController::AniBotLeft, "BottomLeftOn", "BottomLeftOff", {0, -kSlide}},
    {&UIController::AniBotRight, "BottomRightOn", "BottomRightOff", {0, -kSlide}},
    {&UIController::AniTopRight, "TopLeftOn", "TopLeftOff", {kSlide, 0}},
};

// The curve gives the share of the way out: 0 is the group's resting place, 1 is fully away. The
// lambda copies the offset and the curve, because the clip runs long after this call has returned.
Clip Slide(Node& group, Vec2 away, Curve share) {
  return Clip(kSlideSeconds).Drive(group, [=](Node& node, float time) {
    node.pose.offset = away * Sample(share, time);
  });
}

kit::Part<ResourceHelper> AddResources(Node& scene) {
  const auto resources = kit::Box(scene, "ResourceHelper").With<ResourceHelper>();
  resources->QuestionMask = "icon_QuestionMask";
  resources->pfItemDoneTask = FlyIconTemplate;
  resources->SDACustomer = {"granny", "gent", "girl", "sailor", "artist", "postman", "student", "diva"};
  resources->SDACustomerDaily = {"courier", "gardener", "critic"};
  return resources;
}

/// A short word on why a tap did not lead where it seemed to.
Ref<InGameNotification> AddNotice(Node& screen) {
  const auto notice = kit::Row(screen, "notice").Padding({56, 26, 56, 38}).CenterOn(kit::kBottom, {0, 760});
  kit::Background(notice, "card");
  // The notice lies over the screen, so taps must pass through it to what is beneath.
  notice->blocksRaycasts = false;
  // Wide enough for a short notice on one line; a longer one wraps rather than shrinks.
  const auto text = kit::Label(notice, "txtNotification", kit::kHeading.Aligned(Align::Center)).Width(860);
  text->sizing = Text::Sizing::Paragraph;
  const auto animator = notice.With<Animator>();
  animator->realTime = true;
  animator->AddState(
      "NotiOn", Clip(0.22f).Scale(notice, {{0, 0.6f}, {0.14f, 1.06f}, {0.22f, 1}}).Alpha(notice, {{0, 0}, {0.1f, 1}}));
  animator->AddState("NotiOff", Clip(0.3f).MoveY(notice, {{0, 0}, {0.3f, 50}}).Alpha(notice, {{0, 1}, {0.3f, 0}}));
  const auto controller = notice.With<InGameNotification>();
  controller->ani = animator;
  controller->txtNotification = text;
  notice.Hidden();
  return controller;
}

}  // namespace

PlayShell AddPlayShell(Node& canvas) {
  // The canvas must already have a parent: the shell's nodes become its siblings.
  Node& scene = *canvas.Parent();
  kit::Box(scene, "SmartPool").With<SmartPool>();
  const auto resources = AddResources(scene);
  const auto topBar = AddTopBar(scene);
  const auto ui = kit::Screen(scene, "UIController", sorting::kFlying).With<UIController>();
  ui->flights = kit::Box(ui, "flights");
  ui->flights->blocksRaycasts = false;
  // The notice is drawn on the interface controller's screen but worked by the top bar's, so both
  // must exist by now.
  topBar->notice = AddNotice(ui);

  // The same energy popup opens from either controller.
  ui->energyPanelTemplate = topBar->energyPanelTemplate = BuyEnergyTemplate;
  topBar->cashExchangeTemplate = CashExchangeTemplate;
  topBar->shopPanelTemplate = ShopPanelTemplate;
  topBar->levelPanelTemplate = LevelPanelTemplate;

  ui->ListItemInfoPanelController = ChainListTemplate;
  ui->DiscoveryRewardsTemplate = DiscoveryPanelTemplate;

  return {ui, topBar, resources};
}

void MakeCornerGroup(UIController& ui, Node& group, Corner corner) {
  const CornerStates& states = kCorners[static_cast<int>(corner)];
  Animator& animator = group.Add<Animator>();
  animator.realTime = true;
  // For the left group the offset runs from -420, past its place to +16.8 at 0.28 s, and back to 0
  // at 0.4 s. The off state below ends at share 1, just where this one begins, so the two join
  // without a jump.
  animator.AddState(states.on, Slide(group, states.away, {{0, 1}, {0.28f, -0.04f}, {kSlideSeconds, 0}}));
  animator.AddState(states.off, Slide(group, states.away, {{0, 0}, {kSlideSeconds, 1}}));
  ui.*states.animator = animator;
}

void AddIdleHint(UIController& ui, Node& target) {
  constexpr Vec2 kFingertip{0.6f, 0.55f};
  constexpr float kHintScale = 0.9f;
  const auto hand = kit::Hand(target, "handObj").CenterOn(kFingertip);
  // Hung from above, as the tutorials' hand is near the bottom edge, so that it stays on screen.
  hand->scale = {kHintScale, -kHintScale};
  // Only a hint: a tap meant for the button must reach it.
  hand->blocksRaycasts = false;
  // Hidden until the controller shows it.
  ui.handObj = hand.Hidden();
}

}  // namespace tavora
