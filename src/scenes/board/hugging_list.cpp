#include "scenes/board/hugging_list.h"

namespace tavora {
namespace {

// It follows the last frame's layout. A popup is still transparent in its first.
class HugContent : public Component {
 public:
  HugContent(Ref<Node> content, float least, float tallest)
      : content(std::move(content)), least(least), tallest(tallest) {}

 private:
  void LateUpdate() override { kit::SetNodeHeight(GetNode(), std::clamp(content->Size().y, least, tallest)); }

  Ref<Node> content;
  float least, tallest;
};

}  // namespace

kit::Part<ScrollView> HuggingList(Node& parent, std::string name, float tallest, float spacing, float least) {
  const auto list = kit::ScrollList(parent, std::move(name), spacing).Height(tallest);
  list.With<HugContent>(list->content, least, tallest);
  return list;
}

}  // namespace tavora
