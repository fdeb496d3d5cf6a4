#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/text.h"

namespace pellion {

/// Shows one of its tips, drawn at random.
class TipsScript final : public Behaviour {
public:
    std::vector<std::string> tips;  // at least one
    Ref<ui::Text> tipsText;

private:
    void onStart() override;
};

}  // namespace pellion
