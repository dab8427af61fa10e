// Ease curves.
#pragma once

namespace tavora {

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuint,
  OutQuint,
  InOutQuint,
  InSine,
  OutSine,
  InOutSine,
  InBack,
  OutBack,
  InOutBack,
  InBounce,
  OutBounce,
  InOutBounce,
};

/// Maps 0 to 0 and 1 to 1; the back curves overshoot on the way.
float Eased(Ease ease, float t);

}  // namespace tavora
