#pragma once

#include "content/menu/menu_scene.h"
#include "core/enumerations.h"

namespace pellion {

/// The screen's header, whose back button answers Escape.
ui::Builder addBackButton(ui::Builder screen, std::string title, std::string name);
/// In the bottom right corner; it answers Return. Its first child is its arrow.
ui::Builder addNextButton(ui::Builder screen, std::string name, std::string words);

/// A hidden step on the way to a ride. Its middle, 1280 x 480, is left for the choices.
struct ChoiceScreen {
    ui::Builder screen;
    ui::Builder backButton;
    ui::Builder nextButton;
};

/// The buttons are named `buttonPrefix` + "BackButton" and + "NextButton".
ChoiceScreen addChoiceScreen(HighwayMenu& menu, std::string name, std::string title, const std::string& buttonPrefix,
                             std::string nextWords = "NEXT");

/// Two arrows at the foot of a choice screen, on the Left and Right keys. `step` is given -1 or 1.
void addChoiceArrows(ui::Builder screen, const std::function<void(int)>& step);

/// A choice screen's backdrop becomes the selected environment's scenery.
void showSelectedScenery(ui::Builder screen);

ui::Sprite levelPicture(CurrentStageype environment, ModeType mood);
/// As the player knows it, such as "WILDWEST".
std::string environmentTitle(CurrentStageype environment);

void addModeScreen(HighwayMenu& menu);
void addEnvironmentScreen(HighwayMenu& menu);
void addWayScreen(HighwayMenu& menu);

}  // namespace pellion
