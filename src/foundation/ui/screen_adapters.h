// Small components that adapt a layout to the shape of the screen, once, when they start or are enabled.
#pragma once

#include "engine/core/node.h"
#include "foundation/data/key_value.h"

namespace tavora {

/// Keeps its node clear of cut-outs; on a tall screen without any, clear of a quarter of the extra height at each end.
class SafeArea : public Component {
 public:
  bool shouldMoveBottom = true;

 private:
  void Start() override;
  void Apply(const Rect& safeArea);
};

enum class ScreenRotation { Portrait = 0, Landscape = 1 };

/// Scales objects by a factor looked up by the screen's ratio.
class AutoSizeObjects : public Component {
 public:
  std::vector<Ref<Node>> ListObjects, ListOverLayObjects;
  /// Ratios and their factors.
  std::vector<KeyValue> SizeAlongRaito, OverLaySizeAlongRaito;
  tavora::ScreenRotation ScreenRotation = tavora::ScreenRotation::Portrait;
  float Raito = 1;

  float GetSize() const { return Lookup(SizeAlongRaito); }
  float GetOverLaySize() const { return Lookup(OverLaySizeAlongRaito); }
  void SetSize();
  void SetOverLaySize();

 private:
  void Start() override;
  float Lookup(const std::vector<KeyValue>& factors) const;
};

/// On a screen wider than 9:16, makes the canvas match the height.
class ForceCanvasRatio : public Component {
  void Start() override;
};

/// Blends the canvas from matching the width at 4:3 to matching the height at 19:9.
class CanvasDynamicAdjust : public Component {
  void Start() override;
};

/// Caps the width at which the game is drawn.
class ResolutionLimiter : public Component {
 public:
  int refWidth = 1080;

 private:
  void Start() override;
};

/// Every canvas follows the main camera already, on the one sorting layer; this can also set its order.
class CanvasCameraAssign : public Component {
 public:
  bool shouldOverrideSorting = false;
  int sortingOrder = 1;

 private:
  void OnEnable() override;
};

class AutoFitImage : public Component {
  void OnEnable() override { GetNode().anchoredPosition = {0.5f, 0}; }
};

/// Greys every active image on and under its node.
class GrayAllImage : public Component {
 public:
  static constexpr int kGrey = 1, kPlain = -991;

  int Status = kPlain;

  void DoGray();
  void UndoGray();
};

}  // namespace tavora
