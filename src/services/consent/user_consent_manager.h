#pragma once

#include "engine/scene/behaviour.h"

namespace pellion {

namespace ui {
class Text;
}

/// In the first scene, asks once for consent to personalised advertising, starts the advertising wrapper with the
/// answer and moves on. In any other scene it offers the button that lets the player answer again.
class UserConsentManager final : public Behaviour {
public:
    static constexpr char sceneName[] = "UserConsent";

    Ref<SceneObject> TermsPanel;
    Ref<SceneObject> PrivacyButton;
    Ref<SceneObject> Background;
    Ref<ui::Text> reassurance;  // under the question; a reopened panel gives the standing answer there

    /// Asks again, from a later scene, saying what the player answered last time.
    void reopen();
    void OnClickYes() { answer(true); }
    void OnClickNo() { answer(false); }
    void LoadNextScene();
    void Loading();

private:
    void onStart() override;
    void answer(bool consent);
    void moveOn();
};

}  // namespace pellion
