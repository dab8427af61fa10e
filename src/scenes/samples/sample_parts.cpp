/*
 * Assembles what the sample screens share: a titled page with a live log under its body, and the
 * texts and buttons that go into that body. Page builds the whole screen but answers only the
 * body, and SubPage adds a back button to the same screen. LogView collects lines through a queue
 * and turns them into nodes in its own update.
 */
#include "scenes/samples/sample_parts.h"

#include "engine/ui/input.h"
#include "sdk/core/thread_safe.h"
#include "sdk/samples/main_sample_controller.h"

namespace tavora::samples {
namespace {

constexpr float kPageWidth = 1000;
constexpr float kButtonWidth = 860;

/// Shows the latest lines of the log in a list, where most results of the samples go.
class LogView : public Component {
 public:
  explicit LogView(Node& list) : list(list) {}

 private:
  static constexpr int kMostLines = 60;
  static constexpr size_t kLongestLine = 300;
  using Line = std::pair<LogLevel, std::string>;

  void Awake() override {
    // Lines also come from the background senders, so the listener touches only the queue.
    World::Current().log.Listen(*this, [queue = arrived](LogLevel level, const std::string& line) {
      queue->Enqueue({level, line});
    });
  }

  void Update() override {
    const std::vector<Line> lines = arrived->Take();
    for (const auto& [level, line] : lines) {
      const TextStyle style = kit::kCaption.Sized(26).Aligned(Align::Start);
      // A blank after each member lets JSON wrap.
      std::string shown = ReplaceAll(line.substr(0, kLongestLine), ",\"", ", \"");
      // The test is on the original line, before blanks were added: one of 310 characters shows
      // its first 300 and the dots.
      if (line.size() > kLongestLine) shown += "...";
      // Lines are taken oldest first and each goes to the front, so the newest ends on top.
      Lines(*list, "Line", shown, style.Colored(level == LogLevel::Info ? kit::kCocoa : kit::kBerry))
          .node.SetAsFirstSibling();
    }
    // The oldest lines are at the end: with 61 children, the one at index 60 goes.
    for (int i = kMostLines; i < list->ChildCount(); ++i) list->Child(i).Destroy();
  }

  Ref<Node> list;
  std::shared_ptr<vek::ConcurrentQueue<Line>> arrived = std::make_shared<vek::ConcurrentQueue<Line>>();
};

void AddLog(Node& column) {
  const auto panel = kit::Box(column, "Log").Width(kPageWidth).Flex();
  kit::Background(panel, "card");
  kit::Label(panel, "Heading", kit::kCaption, "Log, newest first").Pin(kit::kTopLeft, {40, -24});
  const auto list = kit::ScrollList(panel, "Lines", 8).Fill({36, 70, 36, 44});
  panel.With<LogView>(*list->content);
}

}  // namespace

kit::Part<Node> Page(Node& scene, const std::string& title) {
  const auto screen = kit::Screen(scene, "Page");
  kit::Shade(screen, "Backdrop", kit::kBiscuit);
  kit::Tiles(screen, "fascia").Height(120).AlongTop();
  kit::Tiles(screen, "awning").Height(83).AlongTop({0, 110, 0, 0});
  kit::Label(screen, "Title", kit::kOutlined.Sized(56), title).Pin(kit::kTop, {0, -22});
  const auto column = kit::Column(screen, "Content").Fill({40, 220, 40, 30});
  const auto body = kit::Column(column, "Body").Width(kPageWidth);
  AddLog(column);
  return body;
}

kit::Part<Node> SubPage(Node& scene, const std::string& title) {
  const auto body = Page(scene, title);
  // Page answers the body, so the screen has to be found by the name that Page gave it. The two
  // names must stay the same.
  const auto back =
      kit::IconButton(*scene.Find("Page"), "btnBack", "icon_back", 104, nullptr).Pin(kit::kTopLeft, {24, -8});
  back.With<vek::BackController>()->btnBack = back;
  return body;
}

kit::Part<Text> Lines(Node& parent, std::string name, std::string text, TextStyle style) {
  // The key is left empty and the text set directly, so it shows as written, without translation.
  const auto lines = kit::Paragraph(parent, "", style).Named(std::move(name));
  lines->SetText(std::move(text));
  return lines;
}

kit::Part<Button> WideButton(Node& parent, std::string name, const std::string& label, Action onClick,
                             kit::ButtonLook look) {
  const auto button = kit::BlankButton(parent, std::move(name), std::move(onClick), look).Width(kButtonWidth);
  kit::ButtonLabel(button, "Label", look, 40)->SetText(label);
  return button;
}

void KeyButton(Node& parent, const std::string& key, const std::string& effect) {
  // The handler outlives this call, so it keeps a copy of the key.
  WideButton(
      parent, "Key" + key, key + ": " + effect, [key] { Input().PressKey(key); }, kit::kTealButton);
}

}  // namespace tavora::samples
