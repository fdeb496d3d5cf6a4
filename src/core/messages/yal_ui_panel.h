#pragma once

#include "core/messages/yal_ui_animator.h"

#include <optional>

namespace pellion {

namespace ui {
class Button;
class Text;
}  // namespace ui

enum class YALUIMessageType { panelMessage, edgeMessageWithButton, edgeMessage, onScreenMessage, none };

/// Gives the text that stands for "%=" in a message; asked every frame.
using TextProvider = std::function<std::string()>;

/// Hears true for Ok and false for Close.
using AnswerCallback = std::function<void(bool)>;

/// None leaves the text that the panel has.
using MessageText = std::optional<std::string>;

/// An animated panel with a message to answer. Among its children it finds the texts "heading", "content", "ok" and
/// "close" and the buttons "ok" and "close"; any of them may be missing. It hides itself in its first frame.
class YALUIMessage : public YALUIAnimator {
public:
    YALUIMessageType messageType = YALUIMessageType::panelMessage;

    int currentlyShowingMessagePriority = 0;  // a message with a higher number cannot replace it
    Ref<ui::Text> headingText;
    Ref<ui::Text> contentText;
    Ref<ui::Text> okButtonText;
    Ref<ui::Text> closeButtonText;
    Ref<ui::Button> okButton;
    Ref<ui::Button> closeButton;

    void Init() override;
    void hidePanel(Callback outFinishCallback = {}) override;

    /// Here this only takes the callback and shows the panel. The two tween callbacks are never called.
    virtual void initMessageWithParameters(TextProvider getVarValue, int priority, MessageText headingStr,
                                           MessageText contentStr, int autoTurnOffTime, ShowAnimationType animType,
                                           Callback tweenInComplete, Callback tweenOutComplete,
                                           AnswerCallback returnAction);
    virtual void okButtonPressed() { answer(true); }
    virtual void closeButtonPressed() { answer(false); }

protected:
    TextProvider replaceVarFunc;

private:
    void onStart() override { initOnce(); }
    void findParts();
    void answer(bool accepted);

    AnswerCallback callBack;
    int messagesShown_ = 0;
};

/// A message panel that fills in its texts and can hide itself after a while.
class YALUIPanel final : public YALUIMessage {
public:
    std::string headingString;  // as last displayed
    std::string contentString;

    /// `autoTurnOffTime` is in scaled seconds, or -1 to stay; hiding by itself gives no answer.
    void initMessageWithParameters(TextProvider getVarValue, int priority, MessageText headingStr,
                                   MessageText contentStr, int autoTurnOffTime, ShowAnimationType animType,
                                   Callback tweenInComplete, Callback tweenOutComplete,
                                   AnswerCallback returnAction) override;
    void hidePanel(Callback outFinishCallback = {}) override;
    void resetPanel() override;

private:
    void onUpdate() override;
    void refreshTexts();

    MessageText headingStringCopy;  // as given, with the placeholder
    MessageText contentStringCopy;
};

}  // namespace pellion
