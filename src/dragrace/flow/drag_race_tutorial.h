#pragma once

#include "engine/scene/behaviour.h"

namespace pellion {

namespace ui {
class Button;
}

/// Two hints, each shown once on an installation: how to start, and when to shift.
class DragRaceTutorial final : public Behaviour {
public:
    struct TutorialObject {
        float delayBeforeTutorial = 0;  // seconds
        bool changeTimeScaleToZero = true;
        std::string tutorialPref = "TutorialShown";  // hints that share a key count as one
        Ref<SceneObject> tutorialUI;
        Ref<ui::Button> closeTutorialButton;  // optional
        bool tutorialShown = false;

        /// `owner` holds this record.
        void InitializeTutorial(const Tracked& owner);
        void ShowTutorial();
        void HideTutorial();
        bool GetIfTutorialShown() const { return tutorialShown; }
    };

    TutorialObject perfectStartTutorial;
    TutorialObject gearShiftingTutorial;
    bool canShowGearShiftingTutorial = false;

    void CanShowGearShiftingTutorial();
    void ShowPerfectStartTutorial() { perfectStartTutorial.ShowTutorial(); }
    void ShowGearShiftTutorial() { gearShiftingTutorial.ShowTutorial(); }

private:
    void onEnable() override;
    void onStart() override;
    void onUpdate() override;
};

}  // namespace pellion
