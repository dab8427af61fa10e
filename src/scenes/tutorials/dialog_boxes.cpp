#include "scenes/tutorials/dialog_boxes.h"

#include "economy/ads/ads_controller.h"
#include "economy/ads/banner_clearance.h"
#include "foundation/ui/popup.h"
#include "foundation/ui/text_animations.h"
#include "progression/tutorial/dialog_controller.h"
#include "scenes/kit/kit.h"
#include "scenes/shell/play_shell.h"
#include "scenes/tutorials/spotlight.h"

namespace tavora {
namespace {

constexpr Vec2 kBubbleSize{1020, 190};
constexpr Insets kTextInsets{44, 40, 44, 44};
constexpr Vec2 kPortraitSize{320, 480};
constexpr float kPortraitInset = 40;
// How much of a speaker shows above the bubble.
constexpr float kBustHeight = 310;
constexpr float kBoxHeight = kBubbleSize.y + kBustHeight;
// Above the advertising banner.
constexpr float kHomeHeight = 130;
// Near the screen's foot, or the banner's top, for a box that must make room above it.
constexpr float kLowestHeight = 24;
// Above the restaurant's buttons, which a conversation leaves bright.
constexpr float kConversationHeight = 350;
// The hand hangs below what it points at.
constexpr float kRoomForHand = 90, kGapAboveLit = 90;
// From the screen's middle. Something lit beyond it may stand behind the speaker's shoulder, which hides less than
// a bubble raised over the rest of the screen.
constexpr float kSpeakerMiddle = -kBubbleSize.x / 2 + kPortraitInset + kPortraitSize.x / 2;
constexpr float kGlideSpeed = 12;
/// The bubble with the speaker's bust above it and the room that the portraits stand out by.
constexpr Vec2 kBoxSize{kBubbleSize.x + 60, kBoxHeight + 40};
constexpr float kBesideGap = 30;
constexpr Color kListeningTint = Color::Hex(0xD2D2DC);
constexpr float kFastReveal = 23.4f;

/// Keeps a box at the bottom of the screen, or above the lit area when that is in the way, or beside what the step
/// talks about where the screen leaves room there.
class BoxPlacement : public Component {
 public:
  Ref<const StateMachine> machine;
  Ref<Node> nextArrow;
  float home = kHomeHeight;

 private:
  void OnEnable() override { placed = false; }

  void LateUpdate() override {
    const Node* step = machine->CurrentState();
    const Node* next = step ? step->Find(kNextButton) : nullptr;
    nextArrow->SetActive(next && next->ActiveInHierarchy());
    const Node& screen = *GetNode().Parent();
    // Between two steps nothing is lit, and the box waits where it is.
    if (const auto lit = LitArea(*machine, screen))
      wanted = PlaceClearOf(*lit, screen);
    else if (nextArrow->ActiveSelf())
      wanted = {0, home};
    Vec2& position = GetNode().anchoredPosition;
    position =
        std::exchange(placed, true) ? Lerp(position, wanted, 1 - std::exp(-kGlideSpeed * Time().realDelta)) : wanted;
  }

  // Centred, at the height that keeps clear of the lit area. Where that covers the panel which the lit area is in,
  // or would lift the speaker over the top bar, the box goes beside them if the screen has room there, or else back
  // home if that leaves every lit part clear.
  Vec2 PlaceClearOf(const Rect& lit, const Node& screenNode) const {
    const Rect screen = screenNode.LocalRect();
    const Vec2 centred{0, HeightClearOf(lit, screen)};
    const Rect subject = WithItsPanel(lit, screenNode);
    const bool overTopBar = BoxAt(centred, screen).max.y > screen.max.y - kTopBarHeight;
    if (!overTopBar && BoxAt(centred, screen).Intersection(subject).Empty()) return centred;
    const std::vector<Rect> parts = LitAreas(*machine, screenNode);
    const auto clear = [&](Vec2 position) {
      const Rect box = BoxAt(position, screen);
      return box.min.x >= screen.min.x && box.max.x <= screen.max.x &&
             std::ranges::none_of(parts, [&](const Rect& part) { return !box.Intersection(part).Empty(); });
    };
    const float halfWidth = kBoxSize.x / 2;
    for (const float x : {subject.min.x - kBesideGap - halfWidth, subject.max.x + kBesideGap + halfWidth})
      if (const Vec2 beside{x - screen.Center().x, home}; clear(beside)) return beside;
    return overTopBar && clear({0, home}) ? Vec2{0, home} : centred;
  }

  float HeightClearOf(const Rect& lit, const Rect& screen) const {
    const float foot = lit.min.y - screen.min.y;
    const bool besideSpeaker = lit.min.x - screen.Center().x > kSpeakerMiddle;
    // The box goes lower, as far as the screen's foot, so that the speaker's head stays under the lit row and hides
    // nothing that stands beside what is lit.
    if (besideSpeaker && foot > home + kBubbleSize.y + kRoomForHand)
      return std::clamp(foot - kBoxHeight, LowestHeight(), home);
    const float above = lit.max.y - screen.min.y + kGapAboveLit;
    const bool homeIsFree = foot > home + kBoxHeight;
    return homeIsFree || above + kBoxHeight > screen.Size().y ? home : above;
  }

  /// The bubble and the speaker above it, for the box standing at `position`.
  static Rect BoxAt(Vec2 position, const Rect& screen) {
    const Vec2 foot{screen.Center().x + position.x, screen.min.y + position.y};
    return {{foot.x - kBoxSize.x / 2, foot.y}, {foot.x + kBoxSize.x / 2, foot.y + kBoxSize.y}};
  }

  /// A step that lights something in a popup talks about the popup's panel as a whole.
  static Rect WithItsPanel(const Rect& lit, const Node& screen) {
    Rect subject = lit;
    // The search walks the scenes, which a frame without a popup can spare itself.
    if (!PopupFrame::AnyOpen()) return subject;
    const Affine toScreen = screen.ToScreen().Inverse();
    for (const PopupFrame* popup : FindAllInScenes<PopupFrame>()) {
      const Node* body = popup->GetNode().Find("Body");
      if (!body || !body->ActiveInHierarchy()) continue;
      const Rect panel = toScreen.Bounds(body->ScreenRect());
      if (!panel.Intersection(lit).Empty()) subject = subject.Union(panel);
    }
    return subject;
  }

  static float LowestHeight() {
    return Ads().IsBannerShowwed() ? BannerClearance::kBannerHeight + kLowestHeight : kLowestHeight;
  }

  Vec2 wanted{0, kHomeHeight};
  bool placed = false;
};

kit::Part<Node> NextArrow(Node& bubble) {
  const auto holder = kit::Box(bubble, "NextArrow").CenterOn(kit::kBottomRight, {-70, 4});
  kit::Icon(holder, "Arrow", "arrow", 72);
  kit::Pulse(holder, 0.12f);
  return holder;
}

struct BoxParts {
  kit::Part<Node> root;
  kit::Part<Animator> panel;
  /// Behind the bubble, and cut off by it.
  kit::Part<Node> speakers;
  kit::Part<Text> text;
};

BoxParts BuildBox(Node& screen, std::string name, const StateMachine& machine) {
  const auto root = kit::Box(screen, std::move(name)).Fill();
  root->blocksRaycasts = false;
  const auto panel = kit::Box(root, "dialogPanel", kBubbleSize).Pin(kit::kBottom, {0, kHomeHeight}).With<Animator>();
  const auto box = kit::Box(panel, "Box").Fill();
  const auto speakers = kit::Box(box, "Speakers").Fill({-30, -kBustHeight - 40, -30, kBubbleSize.y - 30});
  speakers->clipsChildren = true;
  const auto bubble = kit::Picture(box, "speech").Fill();
  const auto text = kit::Label(bubble, "dialog", kit::kBody.Sized(41)).Fill(kTextInsets);
  text->sizing = Text::Sizing::Box;
  const auto placement = panel.With<BoxPlacement>();
  placement->machine = machine;
  placement->nextArrow = NextArrow(bubble);

  panel->realTime = true;
  panel->AddState("Appear",
                  Clip(0.3f).Scale(box, {{0, 0.8f}, {0.2f, 1.03f}, {0.3f, 1}}).Alpha(box, {{0, 0}, {0.15f, 1}}));
  panel->AddState("Disappear", Clip(0.15f).Scale(box, {{0, 1}, {0.15f, 0.9f}}).Alpha(box, {{0, 1}, {0.15f, 0}}));
  return {root, panel, speakers, text};
}

kit::Part<Node> SpeakerPlace(Node& speakers, std::string name, Vec2 corner) {
  return kit::Box(speakers, std::move(name), kPortraitSize)
      .Pin(corner, {corner.x == 0 ? kPortraitInset : -kPortraitInset, -30});
}

kit::Part<Image> Portrait(Node& place, std::string name, const std::string& person) {
  const auto portrait = kit::Picture(place, person).Named(std::move(name)).Fill();
  kit::Bob(portrait, 4, 2.4f);
  return portrait;
}

void BindBox(DialogBox& box, const BoxParts& parts, int dialogType) {
  box.dialogType = dialogType;
  box.dialog = parts.text;
  box.animator = parts.panel;
  box.dialogPanel = parts.panel;
  box.sprNPC = {kGrandma, kHeroine};
}

struct SpeakerParts {
  kit::Part<Animator> animator;
  kit::Part<Image> image, dimmed;
};

SpeakerParts AddSpeaker(Node& speakers, const std::string& number, Vec2 corner, const char* person) {
  const auto place = SpeakerPlace(speakers, "goNPC" + number, corner).Hidden().With<Animator>();
  const auto image = Portrait(place, "NPCImage" + number, person);
  const auto dimmed = Portrait(place, "NPCImage" + number + "_off", person).Tinted(kListeningTint);
  place->realTime = true;
  place->AddState("NPC1Appear",
                  Clip(0.3f).MoveY(place, {{0, -40}, {0.18f, 12}, {0.3f, 0}}).Alpha(dimmed, {{0, 1}, {0.12f, 0}}));
  place->AddState("NPC1Listen", Clip(0.2f).MoveY(place, {{0, 0}, {0.2f, -40}}).Alpha(dimmed, {{0, 0}, {0.2f, 1}}));
  place->AddState("NPC1AppearListen", Clip(0.3f).MoveY(place, {{0, -340}, {0.3f, -40}}).Alpha(dimmed, {{0, 1}}));
  return {place, image, dimmed};
}

void AddStoryPerson(Node& scene, const char* person, const char* animation, float x) {
  if (!animation) return;
  const auto figure = kit::Person(scene, person, person).Scaled(0.95f);
  figure.node.anchoredPosition = {x, -500};
  figure->Play(animation);
}

}  // namespace

kit::Part<Node> AddGreetingBox(Node& screen, const StateMachine& machine) {
  const BoxParts parts = BuildBox(screen, "GreetingBox", machine);
  const auto box = parts.root.With<DialogController>();
  BindBox(*box, parts, kGreetingBox);
  box->NPCImage = Portrait(SpeakerPlace(parts.speakers, "Speaker", kit::kTopLeft), "NPCImage", kGrandma);
  return parts.root;
}

kit::Part<Node> AddConversationBox(Node& screen, const StateMachine& machine) {
  const BoxParts parts = BuildBox(screen, "ConversationBox", machine);
  const auto box = parts.root.With<ConversationDialogController>();
  BindBox(*box, parts, kConversationBox);
  parts.panel.node.Get<BoxPlacement>()->home = kConversationHeight;
  const SpeakerParts left = AddSpeaker(parts.speakers, "1", kit::kTopLeft, kGrandma);
  box->goNPC1 = left.animator;
  box->aniNPC1 = left.animator;
  box->NPCImage1 = left.image;
  box->NPCImage1_off = left.dimmed;
  const SpeakerParts right = AddSpeaker(parts.speakers, "2", kit::kTopRight, kHeroine);
  box->goNPC2 = right.animator;
  box->aniNPC2 = right.animator;
  box->NPCImage2 = right.image;
  box->NPCImage2_off = right.dimmed;
  return parts.root;
}

kit::Part<Node> AddFixedBox(Node& screen, const StateMachine& machine, const std::string& key) {
  const BoxParts parts = BuildBox(screen, "dialogCanvas", machine);
  Portrait(SpeakerPlace(parts.speakers, "Speaker", kit::kTopLeft), "NPCImage", kGrandma);
  parts.text->SetKey(key);
  return parts.root;
}

VertexRevealAnimation& AddStoryPage(Node& step, const StoryPage& page) {
  kit::Shade(step, "Paper", kit::kBiscuit);
  kit::Tiles(step, "floor").AlongBottom().Height(142);
  kit::Tiles(step, "awning").AlongTop({0, 82, 0, 0}).Height(85)->pictureScale = 0.5f;
  kit::Tiles(step, "fascia").AlongTop();

  const auto scene = kit::Box(step, "Scene", Vec2{1000}).CenterOn(kit::kCenter, {0, 170});
  kit::Glow(scene, "Glow", 1500);
  kit::Icon(scene, "Picture", page.picture, 820).CenterOn(kit::kCenter, {0, 130});
  kit::Sparkles(scene, "Sparkles");
  AddStoryPerson(scene, kGrandma, page.grandma, -300);
  AddStoryPerson(scene, kHeroine, page.heroine, 300);
  scene.With<Animator>()->AddState("Appear", Clip(0.5f).Scale(scene, {{0, 0.92f}, {0.3f, 1.02f}, {0.5f, 1}}));

  const auto card = kit::Picture(step, "speech").Size(kBubbleSize.x, 220).CenterOn(kit::kCenter, {0, -510});
  const auto text = kit::Caption(card, page.key, kit::kHeading).Named("DisplayText").Fill({44, 48, 44, 52});
  text->sizing = Text::Sizing::Box;
  NextArrow(card);
  const auto reveal = text.With<VertexRevealAnimation>();
  reveal->FadeSpeed = kFastReveal;
  return *reveal;
}

}  // namespace tavora
