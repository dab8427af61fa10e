#include "scenes/board/merge_scene.h"

#include <optional>

#include "board/grid/item_holder.h"
#include "board/scene/game_play_controller.h"
#include "board/scene/game_play_state.h"
#include "economy/shop/shop_panel_controller.h"
#include "scenes/board/board_screen_layout.h"
#include "scenes/board/gift_icon.h"
#include "scenes/board/info_bar.h"
#include "scenes/board/inventory_screens.h"
#include "scenes/board/item_view.h"
#include "scenes/kit/kit.h"
#include "scenes/offers/offer_screens.h"
#include "scenes/orders/order_screens.h"
#include "scenes/pass/pass_screens.h"
#include "scenes/settings/settings_screens.h"
#include "scenes/shell/play_shell.h"

namespace tavora {
namespace {

// The screen is built up from the bottom, so a taller one only shows more of the room and a wider one more of its
// sides, or the board beside the counter (see BoardScreenLayout). Heights are of lower edges, from the bottom of the
// screen or of the part that holds them.
using board_screen::kInfoBarBottom, board_screen::kInfoBarSize, board_screen::kOrdersBottom;
constexpr float kFloorHeight = 142;
constexpr float kBoardRim = 18;
constexpr float kCounterTop = 1428;
constexpr float kBackdropBottom = 1320;
constexpr float kSideButton = 128;
constexpr float kSideColumnX = 88;

struct MergeScreen {
  /// As wide as the board under the counter, and as high as the screen.
  Node& play;
  /// The side buttons and the queue, which stand on the counter and move with it.
  Node& counter;
  /// Reaches from beside the queue button to the counter side's right edge.
  Node& orders;
  kit::Part<GamePlayController> board;
  kit::Part<GamePlayState> state;
  PlayShell shell;
};

// The room's back and counter reach below the screen, so that lowering them leaves no gap under the counter.
Node& AddRoom(Node& canvas) {
  const auto room = kit::Box(canvas, "Room");
  kit::Picture(room, "backdrop").Fill({0, 0, 0, kBackdropBottom})->mode = Image::Mode::Cover;
  kit::Tiles(room, "counter_front").AlongBottom().Height(kBackdropBottom);
  const auto counter = kit::Tiles(room, "counter");
  counter.AlongBottom({0, 0, 0, kCounterTop - counter.node.Size().y});
  kit::Tiles(canvas, "floor").AlongBottom().Height(kFloorHeight);
  kit::Tiles(canvas, "awning").AlongTop({0, 82, 0, 0}).Height(85)->pictureScale = 0.5f;
  kit::Tiles(canvas, "fascia").AlongTop();
  return room;
}

// The strip reaches from the cards' lower edge to the awning. Customers stand behind the counter, whose top is
// kCounterTop - kOrdersBottom above that edge. On a screen wider than the board it runs on to the right edge of the
// counter's side, so that no customer is cut off short of it. It goes under the column, whose buttons are over it.
Node& OrdersPlace(Node& counterSide) { return kit::Box(counterSide, "OrderStrip"); }

void AddOrders(const MergeScreen& screen) { screen.board->NewTaskUIController = AddOrderStrip(screen.orders); }

kit::Part<Node> SidePlace(const MergeScreen& screen, std::string name, float y) {
  return kit::Box(screen.counter, std::move(name), Vec2{kSideButton}).CenterOn(kit::kBottomLeft, {kSideColumnX, y});
}

kit::Part<Node> SideButton(const MergeScreen& screen, std::string name, const std::string& picture, float y) {
  const auto button = SidePlace(screen, std::move(name), y);
  kit::Background(button, "button_gold");
  kit::Icon(button, "Icon", picture, 96).Pin(kit::kCenter, {0, 8});
  return button;
}

void AddSideColumn(const MergeScreen& screen) {
  const auto tasks = SideButton(screen, "BtnTask", "icon_tasks", 1686);
  kit::Tappable(tasks, screen.state.Bind(&GamePlayState::OnClickTaskBtn));
  const auto badge = kit::Badge(tasks, "taskNotification", "totalTask");
  screen.state->taskNotification = badge.root.Hidden();
  screen.state->totalTask = badge.label;
  screen.state->taskPanel = TaskPanelTemplate;

  MakeMissionButton(SideButton(screen, "BtnMission", "icon_missions", 1552), true);
  AddGiftIcon(SidePlace(screen, "GiftPlace", 1418));
  screen.shell.ui->tfInQueue =
      kit::Box(screen.counter, "tfInQueue", {152, 172}).Pin(kit::kBottomLeft, {12, kOrdersBottom});
  screen.shell.resources->pfInQueueItem = QueueButtonTemplate;
}

void AddAwningWidgets(const MergeScreen& screen) {
  AddPassBar(kit::Box(screen.play, "PassPlace", {500, 68}).Pin(kit::kTopRight, {-16, -108}));
  screen.state->cheat = kit::Box(screen.play, "cheat", {140, 60}).Pin(kit::kTopLeft, {180, -108}).Hidden();
  AddDeveloperTools(*screen.state->cheat);
}

// Below the shop's level its button answers nothing, so it shows a lock in place of an invitation.
class ShowsShopLock : public Component {
 public:
  Ref<Node> lock, badges;

 private:
  void LateUpdate() override {
    const bool open = TopBarController::ShopIsOpen();
    if (open == shownOpen) return;
    shownOpen = open;
    lock->SetActive(!open);
    badges->SetActive(open);
    for (Image* image : GetNode().GetAllInChildren<Image>()) image->grey = !open;
  }

  std::optional<bool> shownOpen;
};

kit::Part<Button> BottomButton(Node& row, std::string name, const std::string& picture, const std::string& key,
                               kit::ButtonLook look, float share, Action onClick) {
  const auto button = kit::Box(row, std::move(name), {0, 112}).Flex(share);
  kit::Background(button, look.picture);
  kit::Icon(button, "Icon", picture, 124).Pin(kit::kLeft, {10, 12});
  kit::ButtonLabel(button, "Label", look, 42).Fill({134, 10, 20, 24})->SetKey(key);
  return kit::Tappable(button, std::move(onClick));
}

void AddBottomRow(const MergeScreen& screen) {
  const auto row = kit::Row(screen.play, "BottomRow", 10).AlongBottom({10, 6}).Height(112);
  screen.board->BtnInventory =
      BottomButton(row, "BtnInventory", "icon_inventory", "txt_inventory", kit::kTealButton, 366, nullptr);
  const Action openShop = screen.shell.topBar.Bind(&TopBarController::OnClickOpenShop, shop_tab::kItems);
  const auto shop = BottomButton(row, "BtnShop", "icon_shop", "txt_shop", kit::kGoldButton, 286, openShop);
  const auto locked = shop.With<ShowsShopLock>();
  locked->badges = kit::Box(shop, "Badges").Fill();
  screen.state->dailyOfferNotification = kit::Badge(*locked->badges, "dailyOfferNotification").root.Hidden();
  locked->lock = kit::Icon(shop, "Lock", "icon_lock", 64).CenterOn(kit::kTopRight, {-16, -16});
  BottomButton(row, "BtnMenu", "icon_restaurant", "txt_restaurant", kit::kGreenButton, 388,
               screen.state.Bind(&GamePlayState::OnClickMenuBtn));
}

// The tiles lie in a layer of their own, so that a cell drawn on top covers none of its neighbours' items.
Node& AddGrid(Node& canvas, const MergeScreen& screen) {
  const Vec2 size = Vec2{BoardController::MaxX, BoardController::MaxY} * kCellSide;
  const auto frame = kit::Box(canvas, "Board", size + 2 * kBoardRim);
  kit::Background(frame, "board_frame");
  const auto tiles = kit::Box(frame, "Tiles", size);
  const auto cells = kit::Box(frame, "itemHoldersContain", size);
  for (int index = 0; index < BoardController::MaxX * BoardController::MaxY; ++index) {
    const Point point(index);
    const Vec2 center = (Vec2{point.X, point.Y} + 0.5f) * kCellSide;
    const char* tile = (point.X + point.Y) % 2 == 0 ? "cell_light" : "cell_dark";
    kit::Icon(tiles, "Tile", tile, kCellSide).CenterOn(kit::kBottomLeft, center);
    const auto cell = kit::Box(cells, fmt::format("{}_{}", point.X, point.Y), Vec2{kCellSide});
    CatchPointer(cell.CenterOn(kit::kBottomLeft, center).With<ItemHolder>());
  }
  screen.board->itemHoldersContain = cells;
  screen.board->pfIem = ItemViewTemplate;
  return frame;
}

Node& Toast(Node& canvas) {
  const auto toast = kit::Row(canvas, "notification").Padding({56, 26, 56, 38}).CenterOn(kit::kBottom, {0, 760});
  kit::Background(toast.Sorted(sorting::kFlying), "card");
  kit::Label(toast, "Text", kit::kHeading)->maxWidth = 900;
  const auto animator = toast.With<Animator>();
  animator->realTime = true;
  animator->AddState("Appear", Clip(1.33f)
                                   .Scale(toast, {{0, 0.6f}, {0.14f, 1.06f}, {0.22f, 1}})
                                   .MoveY(toast, {{1.05f, 0}, {1.33f, 50}})
                                   .Alpha(toast, {{0, 0}, {0.1f, 1}, {1.1f, 1}, {1.33f, 0}}));
  return toast.Hidden();
}

Node& HintHandTemplate(Node& parent) {
  const auto root = kit::WorldObject(parent, "handTutorial", sorting::kTopBar);
  kit::Hand(root, "Hand");
  return root;
}

kit::Part<GamePlayState> AddStateMachine(Node& scene) {
  const auto machine = kit::Box(scene, "StateMachine").With<StateMachine>();
  const auto state = kit::Box(machine, "GamePlayState").With<GamePlayState>();
  machine->defaultState = state;
  state->hand = HintHandTemplate;
  return state.Hidden();
}

}  // namespace

void BuildMergeScene(Node& scene) {
  const auto canvas = kit::Screen(scene, "MainCanvas");
  const auto layout = canvas.With<BoardScreenLayout>();
  layout->room = AddRoom(canvas);
  layout->counterSide = kit::Box(canvas, "CounterSide");
  layout->orders = OrdersPlace(*layout->counterSide);
  const auto play = kit::Box(*layout->counterSide, "Play");
  kit::StretchNode(play, kit::kBottom, kit::kTop, {-board_screen::kColumnWidth / 2, 0});
  layout->counter = kit::Box(play, "Counter");
  const MergeScreen screen{play,
                           *layout->counter,
                           *layout->orders,
                           kit::Box(scene, "GamePlayController").With<GamePlayController>(),
                           AddStateMachine(scene),
                           AddPlayShell(canvas)};
  ShareItemAssets(*screen.shell.resources);
  AddBoardOffers(scene, *screen.shell.topBar);
  screen.board->HourglassCanvas = HourglassOfferTemplate;
  AddOrders(screen);
  AddSideColumn(screen);
  AddAwningWidgets(screen);
  screen.shell.ui->InfoDetailController =
      AddInfoBar(kit::Box(play, "InfoBarPlace", kInfoBarSize).Pin(kit::kBottom, {0, kInfoBarBottom}));
  AddBottomRow(screen);
  screen.shell.ui->InventoryPanelController = AddInventory(scene, *screen.board->BtnInventory);
  // Last, so that a dragged item passes over everything else.
  layout->board = AddGrid(canvas, screen);
  layout->Arrange();
  screen.state->notification = Toast(canvas);
}

}  // namespace tavora
