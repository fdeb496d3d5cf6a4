#pragma once

#include "engine/scene/behaviour.h"

namespace pellion {

namespace ui {
class Button;
class Text;
}  // namespace ui

/// The highway menu's plain dialog. It never closes itself: the scene wires its buttons.
class MessagingSystem final : public Behaviour {
public:
    /// The first one created.
    static inline Ref<MessagingSystem> instance;

    Ref<ui::Text> headerText;
    Ref<SceneObject> headerFrame;  // optional: comes and goes with the header
    Ref<ui::Text> messageText;
    Ref<SceneObject> messagePanelParent;
    Ref<ui::Button> messageOKButton;
    Ref<ui::Button> messageCancelButton;
    Ref<ui::Button> messageNextButton;

    /// With Cancel and Next when `showTwoOptions`, else with OK.
    void ShowMessage(const std::string& headerString, const std::string& messageString, bool showTwoOptions);

    /// The same without a header.
    void ShowMessage(const std::string& messageString, bool showTwoOptions);

private:
    void onCreate() override;
    void setHeaderShown(bool shown);
};

}  // namespace pellion
