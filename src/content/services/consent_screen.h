#pragma once

#include "content/theme/builder.h"

namespace pellion {

/// The game's first scene: the platform services, and the question about personalised adverts.
Template userConsentScene();

/// For a later scene: a button under `parent` that asks that question again, over everything else.
ui::Builder addPrivacyButton(ui::Builder parent);

}  // namespace pellion
