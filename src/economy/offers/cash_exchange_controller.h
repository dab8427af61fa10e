// The popup that turns a chosen number of gems into coins.
#pragma once

#include "engine/core/node.h"

namespace tavora {

class Slider;
class Text;

class CashExchangeController : public Component {
 public:
  static constexpr int kCoinsPerGem = 25;
  static constexpr int kMostGems = 1000;

  Ref<Node> BtnConvert, BtnConvertGray;
  Ref<Text> txtGem, txtCash;
  /// Runs from 0 to 1.
  Ref<tavora::Slider> Slider;

  void OnValueChange(float t);
  void OnBtnExchangeClick();
  void OnHide();

 private:
  void Start() override { SetUpData(); }
  void SetUpData();
  void Choose(int gems);

  int MaxGem = 0;
  int CurrentGem = 1;
};

}  // namespace tavora
