/*
 * Builds the scrolling strip of orders and the cards in it: ordinary orders, daily orders and the
 * card that finishes all. AddOrderStrip gives the controller the card templates as functions, so
 * cards are made as orders come. Both kinds of order go through BuildCard, which puts the
 * customer, conditions, rewards and buttons on a card and stores them in its controller. Two small
 * components then adapt a living card: ShowsLevelTask decides once, at Start, and RewardsMakeWay
 * checks in each LateUpdate.
 */
#include "foundation/ui/tutorial_start.h"
#include "progression/orders/dailytask_ui_controller.h"
#include "scenes/kit/kit.h"
#include "scenes/orders/order_screens.h"

namespace tavora {
namespace {

using Card = kit::Part<NewTaskUIItemController>;

// The slots are made along with the card, before its order is known, so their number does not
// follow the order.
constexpr int kConditionSlots = 4;
constexpr int kRewardSlots = 4;
// With the counter's top at 252, this leaves 612 - 252 = 360 above it for the customer.
constexpr float kStripHeight = 612;
constexpr float kCounterTop = 252;
// The smallest size of a card's face; more conditions make it wider. Its height is also used to
// place the raised rewards and the daily clock.
constexpr Vec2 kCardSize{290, 222};
constexpr float kSlotSide = 122;
constexpr float kCustomerScale = 0.78f;
// The controller puts the customer's feet 251 below this point; the counter then hides all but the bust.
constexpr float kCustomerAnchor = 251 - 112;
constexpr float kFurnitureSide = 112;
constexpr Vec2 kLevelTaskTitleSize{136, 112};

// Only what is above the counter shows, so the customer stands behind it.
void AddCustomer(const Card& card) {
  // The window ends at the counter's top and clips what is below. Its negative side margins let
  // the customer reach 60 past the card on both sides.
  const auto window = kit::Box(card, "Window").Fill({-60, 0, -60, kCounterTop});
  window->clipsChildren = true;
  // The seat is 139 above the window's lower edge. Feet 251 below the seat are then 112 below that
  // edge, where they are clipped.
  const auto anchor = kit::Box(window, "Seat").CenterOn(kit::kBottom, {0, kCustomerAnchor});
  const auto customer = kit::Person(anchor, "SkeletonGraphicCustomer", "granny").Scaled(kCustomerScale);
  kit::AliasAnimation(*customer, "frustrating", "frustrated");
  card->SkeletonGraphicCustomer = customer;
  // The slide moves the seat and not the customer, so it does not disturb the position that the
  // controller gives the customer. It comes up from 340 below and passes its place by 14 before it
  // settles.
  anchor.With<Animator>()->AddState("Arrive", Clip(0.45f).MoveY(anchor, {{0, -340}, {0.3f, 14}, {0.45f, 0}}));
}

// Makes two effects for an order that can be served: a light that loops, and a short burst of
// stars with a bounce of the face. The light fills two of the controller's fields.
void AddReadyEffects(const Card& card, Node& face) {
  const auto light = kit::Picture(face, "card_ready").Named("LightEffect").Fill().With<Skeleton>();
  const auto shine = kit::Picture(light, "card_ready").Named("Shine").Fill();
  // The shine grows by a tenth and fades out in 1.1 s. The clip lasts 1.4 s, which leaves a pause
  // of 0.3 s before it starts again.
  light->AddState("loop", Clip(1.4f).Loop().Scale(shine, {{0, 1}, {1.1f, 1.1f}}).Alpha(shine, {{0, 0.8f}, {1.1f, 0}}));
  card->LightEffect = light;
  card->SkeletonGraphicLoop = light;

  const auto burst = kit::StarBurst(face, "SkeletonGraphicActive", 150);
  const auto active = burst.With<Skeleton>();
  active->AddState("rest");
  // Entering the state also fires the stars. The callback captures the burst component itself, not
  // the local handle, which is gone when this function returns.
  active->AddState("active", Clip(0.4f).Scale(face, {{0, 1}, {0.14f, 1.1f}, {0.4f, 1}})).onEnter = [&stars = *burst] {
    stars.Play();
  };
  card->SkeletonGraphicActive = active;
}

void AddConditions(const Card& card, Node& face) {
  const auto row = kit::Row(face, "Conditions", 6);
  for (int i = 0; i < kConditionSlots; ++i) {
    const auto slot =
        kit::ItemCard(row, fmt::format("Require{}", i), {.side = kSlotSide, .tick = true, .saleTag = true});
    kit::Tappable(slot, slot.Bind(&DisplayItem::OnClickInfoItem));
    card->TaskRequireItems.push_back(slot);
  }
}

// A level task asks for no items: its card shows the furniture it builds and its name in place of the slots.
class ShowsLevelTask : public Component {
 public:
  // The three references are set by AddLevelTask just after the component is added, and Start
  // relies on them.
  Ref<NewTaskUIItemController> card;
  Ref<Image> furniture;
  Ref<Text> title;

 private:
  // A card keeps its order for life, and has it by its first frame.
  void Start() override {
    const GameTask& task = card->gameTask;
    const bool levelTask = task.CompleteCondition.empty();
    // An order with conditions switches this row off for good, since Start does not run its test
    // again.
    GetNode().SetActive(levelTask);
    if (!levelTask) return;
    // What comes before the first underscore is dropped: "kitchen_table_2" gives
    // "furniture_table_2". An id without an underscore gives an empty sprite name.
    const auto room = task.FunitureID.find('_');
    furniture->SetSprite(room == std::string::npos ? "" : "furniture_" + task.FunitureID.substr(room + 1));
    title->SetKey(task.TaskID + "_title");
  }
};

void AddLevelTask(const Card& card, Node& face) {
  const auto row = kit::Row(face, "LevelTask", 8).With<ShowsLevelTask>();
  row->card = card;
  row->furniture = kit::Icon(row, "Furniture", "", kFurnitureSide);
  row->title = kit::Label(row, "Title", kit::kCaption).Size(kLevelTaskTitleSize.x, kLevelTaskTitleSize.y);
  row->title->sizing = Text::Sizing::Box;
}

// The rewards lie on the card's lower band until the Serve button needs it, and then rise onto the counter.
class RewardsMakeWay : public Component {
 public:
  // Whether this button is active is the only thing that decides where the rewards lie.
  Ref<Node> serveButton;
  Ref<Image> pill;

 private:
  // The button's state is read in every late update, so the code that shows or hides the button
  // need not know about the rewards.
  void LateUpdate() override {
    const bool raised = serveButton->ActiveSelf();
    // Switching a component refreshes its life, so it is done only on a change.
    if (pill->Enabled() != raised) pill->SetEnabled(raised);
    // Measured from the face's lower edge: 222 - 12 = 210 puts the row across the upper edge of a
    // card of the smallest height, and 20 keeps it in the lower band.
    GetNode().anchoredPosition.y = raised ? kCardSize.y - 12 : 20;
  }
};

void AddRewards(const Card& card, Node& face) {
  const auto row =
      kit::Row(face, "Rewards", 10).Padding({22, 0, 22, 2}).Height(60).Pin(kit::kBottom).With<RewardsMakeWay>();
  row->pill = kit::Background(row, "pill");
  // BuildCard must have stored BtnFinish before this runs, or the component would have no button
  // to watch.
  row->serveButton = card->BtnFinish;
  for (int i = 0; i < kRewardSlots; ++i) {
    const auto holder = kit::Row(row, "Reward", 2);
    // The small card shows neither frame nor amount. The amount has its own label beside it, which
    // is put in the slot's txtText field in place of the card's own.
    const auto slot = kit::ItemCard(holder, "Card", {.side = 56, .slot = false, .amount = false});
    slot->txtText = kit::Label(holder, "txtText", kit::kBody.Sized(32));
    card->TaskRewardItems.push_back(slot);
  }
}

// Answers the card's face, which is as wide as its conditions need.
Node& BuildCard(const Card& card, const char* picture) {
  AddCustomer(card);
  // The bottom padding keeps the lower band free for the rewards and the Serve button. With a slot
  // of 122 the height comes to 17 + 122 + 83 = 222, just the smallest size.
  const auto face = kit::Row(card, "Face").Padding({18, 17, 18, 83});
  face->Get<LayoutGroup>()->minSize = kCardSize;
  kit::Background(face, picture);
  AddReadyEffects(card, face);
  AddConditions(card, face);
  AddLevelTask(card, face);
  const auto serve =
      kit::Once(kit::TextButton(face, "BtnFinish", "txt_serve", card.Bind(&NewTaskUIItemController::OnBtnFinishClick)));
  // Laid along the face's lower edge, so it grows with the face when there are more conditions.
  card->BtnFinish = serve.Padding({20, 0, 20, 12}).AlongBottom({16, -2}).Height(88);
  AddRewards(card, face);
  // A finished card leaves at once and the next one slides under the finger, so the cards share the guard.
  card->BtnFastFinish = kit::Once(kit::IconButton(card, "BtnFastFinish", "icon_wrench", 72,
                                                  card.Bind(&NewTaskUIItemController::OnBtnFastFinishClick)),
                                  card.node.Parent()->GetOrAdd<kit::OnceGuard>())
                            .Pin(kit::kBottomRight, {0, kCounterTop + 30});
  card->sfx_task_can_done = "sfx_task_can_done";
  return face;
}

// A frame has the full height of the strip and sets its contents at the lower end. The face so
// stands on the strip's edge, with the space above left for the customer.
kit::Part<Node> CardFrame(Node& parent, const char* name) {
  return kit::Row(parent, name).Height(kStripHeight).Aligned(Align::Center, Align::End);
}

Node& OrderCardTemplate(Node& parent) {
  const Card card = CardFrame(parent, "OrderCard").With<NewTaskUIItemController>();
  BuildCard(card, "card");
  return card;
}

Node& DailyInfoTemplate(Node& parent) {
  const auto popup = kit::Popup<InfoDailyTaskController>(parent, "DailyOrderInfo", "txt_daily_orders");
  const Action close = popup.Bind(&InfoDailyTaskController::OnHide);
  const auto stage = kit::Box(popup.body, "Courier", {400, 380});
  kit::Glow(stage, "Glow", 440);
  kit::Person(stage, "Person", "courier").Scaled(0.62f).node.anchoredPosition.y = -180;
  // The first element names the pair type, and the other two braces take their type from it.
  for (const auto& [icon, key] : {std::pair{"icon_clock", "txt_daily_orders_time"},
                                  {"icon_Coin", "txt_daily_orders_reward"},
                                  {"icon_calendar", "txt_daily_orders_new"}}) {
    const auto line = kit::Row(popup.body, "Line", 24).Width(790);
    kit::Icon(line, "Icon", icon, 96);
    kit::Paragraph(line, key, kit::kBody.Aligned(Align::Start)).Flex();
  }
  kit::TextButton(popup.body, "BtnOk", "txt_ok", close);
  kit::CloseButton(popup, close);
  popup->Tutorial = TutorialTemplate("tut_dailyTask_2");
  return popup;
}

Node& DailyCardTemplate(Node& parent) {
  const auto card = CardFrame(parent, "DailyCard").With<DailytaskUIController>();
  card->IsDailyTask = true;
  // The card handed over is the same node and controller under the type BuildCard expects, so the
  // daily controller gets the shared fields filled like an ordinary order's.
  Node& face = BuildCard({card, *card}, "card_plum");
  const auto clock =
      kit::Row(face, "Clock", 8).Padding({8, 0, 8, 0}).Height(58).Pin(kit::kBottom, {0, kCardSize.y - 8});
  kit::Background(clock, "pill_dark");
  // Only the dial hides while the order is ready: the time left and the information stay.
  const auto dial = kit::Icon(clock, "Dial", "clock_face", 50);
  // The clockwise fill is a child of the dial, so hiding the dial hides both.
  card->Clock = dial;
  card->imgProgressTimeCOuntDown = kit::Picture(dial, "clock_fill").Named("imgProgressTimeCOuntDown").Fill();
  card->imgProgressTimeCOuntDown->fill = Image::Fill::Clockwise;
  card->txtTimeCountDown = kit::Label(clock, "txtTimeCountDown", kit::kCaption.Colored(kit::kCream)).Width(146);
  kit::Icon(clock, "Info", "button_info", 50);
  // The whole clock answers the tap, not just the small information picture.
  kit::Tappable(clock, card.Bind(&DailytaskUIController::OnBtnInfoClick));
  card->infoDailyTask = DailyInfoTemplate;
  return card;
}

// The frame is cut from the strip's height to that of a card, so its tap area does not reach above
// the counter. The face is 30 wider than the smallest order card.
Node& FinishAllCard(Node& content, Action onClick) {
  const auto frame = CardFrame(content, "BtnFinishAll").Height(kCardSize.y);
  const auto face = kit::Card(frame, "Face", "card_gold").Size(kCardSize.x + 30, kCardSize.y);
  const auto star = kit::Box(face, "Star", Vec2{110}).CenterOn(kit::kTop, {0, -44});
  kit::Glow(star, "Glow", 300);
  kit::Pulse(kit::Icon(star, "Icon", "icon_Exp", 150));
  kit::Sparkles(face, "Sparkles");
  kit::TextButton(face, "BtnLevelPanel", "txt_level_up", onClick)
      .Padding({20, 0, 20, 12})
      .AlongBottom({16, 20})
      .Height(92);
  // The button inside took a copy of the action above. It can be moved only here, at its last use,
  // as a moved-from action must not be handed to the button.
  return kit::Once(kit::Tappable(frame, std::move(onClick))).Hidden();
}

}  // namespace

kit::Part<NewTaskUIController> AddOrderStrip(Node& place) {
  // The view reaches 10 below its place, and the content's bottom padding of 10 lifts the cards
  // back to the edge. A Serve button, which hangs 2 below its card, therefore stays inside the
  // view.
  const auto view = kit::ScrollStrip(place, "Orders", 12).Fill({0, 0, 0, -10});
  const auto strip = view.With<NewTaskUIController>();
  view->content->Get<LayoutGroup>()->padding = {8, 0, 16, 10};
  view->content->Get<LayoutGroup>()->vertical = Align::End;
  kit::PinNode(*view->content, kit::kBottomLeft, kit::kBottomLeft, {});
  strip->TaskContainer = view->content;
  // This card lives in the same content as the orders. It is made first and stays hidden until the
  // controller shows it.
  strip->BtnFinishAll = FinishAllCard(*view->content, strip.Bind(&NewTaskUIController::OnBtnFinishAllTaskCick));
  strip->pfTaskItem = OrderCardTemplate;
  strip->pfDailyTaskItem = DailyCardTemplate;
  return strip;
}

}  // namespace tavora
