#pragma once

#include "core/stores/drag_race_data.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/sprite.h"

namespace pellion {

namespace ui {
class Image;
class Text;
}  // namespace ui

/// Where one opponent races.
struct EnvSettings {
    CurrentStageype selectedEnv = CurrentStageype::BEACH;
    ModeType modeType = ModeType::SUNNY;

    void fields(Fields& field);
};

/// The stage is lit by the current level's mood. This makes that level an empty one in the chosen opponent's mood,
/// until the menu opens again.
void useOpponentsMood();

/// One opponent's card, beside its `Button` and, if it has a highlight, that `DesignerTween`.
class LadderModeUIButton final : public Component {
public:
    Ref<SceneObject> lockImage;
    Ref<ui::Text> riderName;
    Ref<ui::Text> riderTopSpeed;
    Ref<ui::Image> riderImage;

    void SetRiderDetails(const RiderDetails& details, ui::Sprite riderImageSprite);
    void unlock();
};

/// The ladder screen. The beaten opponents and the next one can be chosen.
class LadderModeSelection final : public Behaviour {
public:
    // One entry of each for every rung.
    std::vector<Ref<LadderModeUIButton>> ladderModeButtons;
    std::vector<RiderDetails> riderDetails;
    std::vector<ui::Sprite> riderSprites;
    std::vector<EnvSettings> envAndTimeOfDayList;

    Ref<SceneObject> content;  // scrolls, with the buttons in it
    Event<int> riderSelected;

    float buttonWidth = 0;
    int beatedOpponents = 0;
    bool initialized = false;

    void InitializeLadderMode();
    void RefreshUI();
    void UpdateScroll();
    void LadderModeButtonClicked(int buttonNumer);
    void SelectRider(int index);

private:
    void onEnable() override;
    void onStart() override { InitializeLadderMode(); }

    void unlockButtons();

    float unscrolledX_ = 0;
};

}  // namespace pellion
