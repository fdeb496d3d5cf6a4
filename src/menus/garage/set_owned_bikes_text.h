#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/text.h"

namespace pellion {

/// Writes how many of the garage's bikes the player owns into the label on its object.
class SetOwnedBikesText final : public Behaviour {
public:
    Ref<ui::Text> m_Text;
    int totalBikes = 0;
    int unlockedBikes = 0;

    void UpdateText();

private:
    void onCreate() override { m_Text = object().get<ui::Text>(); }
    void onEnable() override;
};

}  // namespace pellion
