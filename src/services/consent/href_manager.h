#pragma once

#include "engine/scene/behaviour.h"

namespace pellion {

struct HyperLinkDetails {
    std::string hyperlinkName;
    std::string hyperlinkURL;
};

/// Makes every link of the text on its object open the privacy policy.
class HrefManager final : public Behaviour {
public:
    std::vector<HyperLinkDetails> hyperLinkDetails;

    void OnHrefClick();

private:
    void onEnable() override;
};

}  // namespace pellion
