/*
 * Builds the lucky gift's button in a given place and hands its parts to an IngameLuckyGift on the
 * outer box, which starts visible while the button inside it starts hidden.
 */
#include "scenes/board/gift_icon.h"

#include "board/lucky_gift/ingame_lucky_gift.h"
#include "scenes/kit/kit.h"
#include "scenes/shell/reward_popup.h"

namespace tavora {

void AddGiftIcon(Node& place) {
  const auto gift = kit::Box(place, "IngameLuckyGift").Fill().With<IngameLuckyGift>();
  const auto button = kit::Box(gift, "goGift").Fill().Hidden();
  kit::Background(button, "button_teal");
  kit::Bob(kit::Icon(button, "Icon", "icon_300_1_1", 100).Pin(kit::kCenter, {0, 8}), 4);
  kit::Icon(button, "Video", "icon_video", 48).CenterOn(kit::kTopLeft, {8, -14});
  const auto clock = kit::Icon(button, "Clock", "clock_face", 60).CenterOn(kit::kTopRight, {0, -26});
  gift->MaskClock = kit::Icon(clock, "MaskClock", "clock_fill", 60);
  gift->MaskClock->fill = Image::Fill::Clockwise;
  gift->txtCoolDown = kit::Label(clock, "txtCoolDown", kit::kOutlined.Sized(28));
  button.With<Animator>()->AddState("Appear", Clip(0.3f).Scale(button, {{0, 0}, {0.2f, 1.15f}, {0.3f, 1}}));
  kit::Once(kit::Tappable(button, gift.Bind(&IngameLuckyGift::OnClickFreeGift)));
  // Both fields hold the same node, so showing or hiding it through one of them shows through the
  // other as well.
  gift->goGift = gift->giftPopUp = button;
  gift->rewardPanelTemplate = RewardPanelTemplate;
}

}  // namespace tavora
