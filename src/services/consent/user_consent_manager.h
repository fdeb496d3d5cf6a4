#pragma once

#include "engine/scene/behaviour.h"

namespace pellion {

/// In the first scene, asks once for consent to personalised advertising, starts the advertising wrapper with the
/// answer and moves on. In any other scene it offers the button that lets the player answer again.
class UserConsentManager final : public Behaviour {
public:
    static constexpr char sceneName[] = "UserConsent";

    Ref<SceneObject> TermsPanel;
    Ref<SceneObject> PrivacyButton;
    Ref<SceneObject> Background;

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
