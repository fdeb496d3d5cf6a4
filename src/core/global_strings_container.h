#pragma once

#include "engine/animation/animator_id.h"

#include <string>

/// The game's shared vocabulary.
namespace pellion::GlobalStringsContainer {

// Keys of integer preferences.
inline constexpr char RATEUS_PREF[] = "GameRated";
inline constexpr char levelPref[] = "Level";
inline constexpr char currentLevelPref[] = "CurrentLevel";
inline constexpr char currentSkyBoxPref[] = "CurrentSkybox";
inline constexpr char PREVIOUSMODEPREF[] = "PreviouseMode";
inline constexpr char QUALITYLEVELPREF[] = "QualityLevel";
inline constexpr char SELECTEDMODEPREF[] = "SelectedModeIndex";
inline constexpr char SELECTEDWAYTYPEPREF[] = "SelectedWayType";
inline constexpr char SELECTEDPLAYERPREF[] = "SelectedPlayerCarIndex";
inline constexpr char LEVELCOUNTERPREF[] = "LEVELCOUNTER";  // the throttle hint was shown
inline constexpr char SPEEDUIPREF[] = "SPEEDUI";
inline constexpr char BRAKESUIPREF[] = "BRAKESUI";
inline constexpr char WHEELIEUIPREF[] = "TIMEUI";
inline constexpr char TWOWAYMODECOUNTPREF[] = "TwoWay";
inline constexpr char TWOWAYMODEPREF[] = "TwowayModeUnlocked";
inline constexpr char CITYMODEPREF[] = "CityModeUnlocked";
inline constexpr char DESERTMODEPREF[] = "DesertModeUnlocked";
inline constexpr char SNOWMODEPREF[] = "SnowModeUnlocked";
inline constexpr char ENDLESSMODEUNLOCKED[] = "Endlessunlocked";
inline constexpr char TIMETRIALMODEUNLOCKED[] = "TimeTrialUnlocked";

// Scenes.
inline constexpr char HOMESCENENAME[] = "Splash";
inline constexpr char MAINMENU[] = "MainMenu";
inline constexpr char LOADINGSCENENAME[] = "Loading";
inline constexpr char GAMEPLAY[] = "GameplayNew";
inline constexpr char ARENA[] = "GamePlay_Kesto_New 2";

// Object tags.
inline constexpr char PLAYERTAG[] = "Player";
inline constexpr char BLOCKERTAG[] = "RoadBlockers";
inline constexpr char DESPAWNERTAG[] = "Despawner";
inline constexpr char NEEDLETAG[] = "TachoNeedle";
inline constexpr char PICKUP_LOCATION_TAG[] = "PickUp";
inline constexpr char DROP_LOCATION_TAG[] = "Drop";
inline constexpr char LEFTRAIL_TAG[] = "LeftRail";
inline constexpr char RIGHTRAIL_TAG[] = "RightRail";

// Animator parameters.
inline constexpr int MOVEMENT_FLOAT = animatorId("Movement");
inline constexpr int ACCELERATIONFLOAT = animatorId("AccelInput");
inline constexpr int CHANGINGGEARBOOL = animatorId("ChangingGear");
inline constexpr int WHEELIEANIMATORSTRING = animatorId("Wheelie");
inline constexpr int DEADANIMATORSTRING = animatorId("Dead");
inline constexpr int LOADINGANIMATORSTRING = animatorId("unfill");
inline constexpr int JOYANIMATIONINTEGER = animatorId("Joy");
inline constexpr int GpMissionAnimatorString = animatorId("missioncomplete");

// Advertising slots.
inline constexpr int TOPSMARTBANNERINDEX = 0;
inline constexpr int TOPSIMPLEBANNERINDEX = 1;
inline constexpr int MEDIUMRECTBANNERINDEX = 2;
inline constexpr int BOTTOMSIMPLEBANNERINDEX = 3;
inline constexpr int NATIVEADINDEX = 6;

// Tuning.
inline constexpr int DISTANCEMP = 320;  // coins for a kilometre ridden
inline constexpr int totalPickupsToEnableAtOnce = 1;
inline constexpr int totalBlockersToEnableAtOnce = 1;
inline constexpr float GPMissionFadeAlpha = 0.3f;  // of a finished mission's row
inline constexpr float TIMEPERLEVEL = 60;          // seconds
inline constexpr int OVERTAKEDISTANCE = 15;        // metres
inline constexpr int trafficDensityForRelaxMode = 8;

// The lane traffic is tuned around these two, though they are not the conversions that their names suggest.
inline constexpr float msToKmhFactor = 100;
inline constexpr float oneOverMsToKmhFactor = 0;

// Remote-configuration keys.
inline constexpr char levelsOrderKey[] = "levelsOrder";
inline constexpr char applyChangesKey[] = "applyChanges";

namespace USERPROPERTIES {
inline constexpr char USERCOUNTRY[] = "user_country";
}

// From the configuration file; empty when it does not set them.
std::string RATEUS();    // the game's store page
std::string MOREAPPS();  // the publisher's store page
std::string PRIVACYPOLICYLINK();
std::string TESTDEVICEID();

}  // namespace pellion::GlobalStringsContainer
