#pragma once

#include "core/stores/level_details.h"
#include "engine/scene/behaviour.h"

namespace pellion {

struct XPLevelData;

namespace ui {
class Image;
class Text;
}  // namespace ui

/// The XP bar at the end of a ride. It credits the ride's XP in its first frame, and then takes its time to show it.
class XPLevelScript final : public Behaviour {
public:
    using onXpUpgraded = Event<bool>;
    using onXpUpdated = Event<bool>;

    static inline onXpUpgraded XPUpgraded;  // these two are only ever raised with true
    static inline onXpUpdated XPUpdated;    // the bar has finished

    float fillTime = 1.5f;  // seconds
    Ref<ui::Image> leftImage;
    Ref<ui::Image> rightImage;
    Ref<ui::Text> xpLevelText;  // its object carries the tween of a level-up

    // Taken by UpdateXP.
    LevelDetailsPtr levelDetails;  // the level that was ridden
    XPLevelData* xpData = nullptr;
    int levelXP = 0;

    int currentLevel = 0;  // before this ride
    int newLevel = -1;     // of the new total; -1 when no threshold says

    /// What the ride that has just ended earns of a level worth `levelXP`: all of it for a win, else a twentieth.
    static float rideGain(int levelXP);
    /// Adds that to the rider's XP, with the rider level that it reaches and that level's bike; answers the new level,
    /// or -1 when no threshold says.
    static int creditRide(int levelXP);

    void UpdateXP();

private:
    void onStart() override;

    Routine UpdateFillValuesRoutine();
    Routine showLevelUp();
};

/// On an XP bar, ahead of its `XPLevelScript`: shows where the player stood before the ride, and what it earned.
class RideXpGain final : public Behaviour {
public:
    Ref<ui::Text> gainText;
    float headStart = 0;  // seconds in which to fill the bar at once, on a screen that is soon gone; 0 leaves it

private:
    void onStart() override;
};

}  // namespace pellion
