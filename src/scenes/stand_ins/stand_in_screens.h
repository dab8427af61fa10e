// The screens of the stand-ins for outside services. Each says that it is one.
#pragma once

#include "engine/core/node.h"

namespace tavora {

Node& VideoAdTemplate(Node& parent);
Node& InterstitialAdTemplate(Node& parent);
Node& BannerAdTemplate(Node& parent);
Node& ConsentFormTemplate(Node& parent);
Node& StoreSheetTemplate(Node& parent);
Node& SocialLoginSheetTemplate(Node& parent);
Node& NotificationBannerTemplate(Node& parent);

}  // namespace tavora
