#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/text.h"

namespace pellion {

/// The splash screen: loads the game's data, shows its loading texts, and then loads the menu.
class SplashDunle final : public Behaviour {
public:
    /// The data is loaded once in a run, however often the splash is shown.
    static inline bool dataLoaded = false;

    // Optional: the progress of the menu's load, and the same in percent.
    Ref<ui::Slider> slider;
    Ref<ui::Text> loadingText;

    Ref<ui::Text> loadingStatusText;
    std::vector<std::string> loadingStrings;  // each stays for 1.5 s
    std::string loadingCompleteString = "CHASE STARTS!";

private:
    void onStart() override { start(loadGame()); }

    Routine loadGame();
};

}  // namespace pellion
