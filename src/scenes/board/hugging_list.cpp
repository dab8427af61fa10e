#include "scenes/board/hugging_list.h"

namespace tavora {
namespace {

// It follows the last frame's layout. A popup is still transparent in its first.
class HugContent : public Component {
 public:
  HugContent(Ref<Node> content, float tallest) : content(std::move(content)), tallest(tallest) {}

 private:
  void LateUpdate() override { kit::SetNodeHeight(GetNode(), std::min(content->Size().y, tallest)); }

  Ref<Node> content;
  float tallest;
};

}  // namespace

kit::Part<ScrollView> HuggingList(Node& parent, std::string name, float tallest) {
  const auto list = kit::ScrollList(parent, std::move(name), 24).Height(tallest);
  list.With<HugContent>(list->content, tallest);
  return list;
}

}  // namespace tavora
