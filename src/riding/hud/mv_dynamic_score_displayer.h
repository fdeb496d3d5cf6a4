#pragma once

#include "core/stores/level_details.h"
#include "riding/player/mv_player_handler.h"

#include <array>

namespace pellion {

class AudioSource;

namespace ui {
class Text;
}

/// Pops up a word for each near miss and overtake, one at a time. Its first text is the root of the pop-ups' template.
class MV_DynamicScoreDisplayer final : public Behaviour {
public:
    using Side = NearMissSide;

    static constexpr int overtakePoints = 50;  // only shown, never scored
    static constexpr int nearMissPoints = 100;

    Ref<AudioSource> nearMissSound;
    float sideOffset = 75;  // canvas units

    Ref<ui::Text> scoreText;
    std::array<Ref<ui::Text>, 10> scoreTexts;
    std::size_t index = 0;  // of the pop-up used last
    Vec3 defPos{0};
    std::vector<std::shared_ptr<const MissionToComplete>> missionsToCompleteList;
    bool isOverTakeMission = false;  // these two: the level has such a mission, and it is still open
    bool isNearMissMission = false;

    void DisplayScore(int score, float offset, bool specificOvertake);

private:
    void onEnable() override;
    void onStart() override;

    void collectMissions();
    void checkMissions();
    bool& flagOf(const MissionToComplete& mission);
    std::string wordsFor(int score, bool specificOvertake) const;
};

}  // namespace pellion
