#pragma once

#include "core/messages/yal_ui_panel.h"

namespace pellion {

/// Shows messages on the panels under its object, which it knows by their objects' names.
class YalMessagingSystem final : public Behaviour {
public:
    /// The one created last.
    static inline Ref<YalMessagingSystem> instance;

    Ref<SceneObject> masterCanvas;
    std::vector<std::pair<std::string, Ref<YALUIPanel>>> YALUIPanelDictionary;  // depth first
    int timeStamp = 0;                                                          // second of the day of `testFunc`

    /// Does nothing for an unknown name, or while the panel shows a message of a lower priority number.
    /// `turnOffTime` is in scaled seconds, or -1 to wait for an answer. The two functions are kept for as long as
    /// the message shows. `blockTouches` has no effect.
    void showPanel(std::string_view messageObjectNameKey, TextProvider replaceFunc, MessageText header,
                   MessageText content, int turnOffTime, ShowAnimationType animType = ShowAnimationType::none,
                   AnswerCallback actionCallBack = {}, int priority = 0, bool blockTouches = false);

    /// The same, on another panel of its kind while the named one is busy. False when there is none.
    bool showPanelWithFallBack(std::string_view messageObjectNameKey, TextProvider replaceFunc, MessageText header,
                               MessageText content, int turnOffTime,
                               ShowAnimationType animType = ShowAnimationType::none, AnswerCallback actionCallBack = {},
                               int priority = 0);

    Ref<YALUIPanel> checkPanelAndReturnFallBack(std::string_view key) const;
    Ref<YALUIPanel> getFreePanelOfType(YALUIMessageType type) const;

    // Both leave the panels as they are: each goes by its own timer or answer.
    void forceResetAllPanels() {}
    void forceHideAllPanels() {}

    /// Shows three sample messages.
    void testFunc();

private:
    void onCreate() override;
    void onStart() override;
    void registerPanels();
    Ref<YALUIPanel> panelNamed(std::string_view key) const;
};

}  // namespace pellion
