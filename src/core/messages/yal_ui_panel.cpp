/*
 * Puts a message on an animated panel and brings back the answer. The panel keeps the texts as
 * given and fills in the placeholder again every frame while it arrives or shows. A button press,
 * or the timer if one was set, then hides it. Hiding drops the text provider and the answer
 * callback, so each message has to bring its own.
 */
#include "core/messages/yal_ui_panel.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"

#include <algorithm>

namespace pellion {
namespace {

constexpr char autoHideCall[] = "autoHide";

/// The last one among the children whose object has that name.
template <class Part>
Ref<Part> findPart(const SceneObject& panel, std::string_view name, bool ignoreCase)
{
    // Only the object's letter is lowered, so `name` must be in lower case when case is ignored: a
    // button named "OK" then matches "ok".
    const auto matches = [ignoreCase](unsigned char letter, char wanted) {
        return (ignoreCase ? std::tolower(letter) : letter) == wanted;
    };
    Ref<Part> found;
    for (const Ref<Part>& part : panel.getAllInChildren<Part>(Search::IncludeHidden)) {
        if (std::ranges::equal(part->object().name, name, matches)) {
            found = part;
        }
    }
    return found;
}

std::string fillPlaceholders(std::string text, const std::string& value)
{
    constexpr std::string_view placeholder = "%=";
    // The search resumes behind the inserted value: "%= of %=" with "3" gives "3 of 3", and a
    // value that itself contains "%=" cannot cause an endless loop.
    for (auto at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + value.size())) {
        text.replace(at, placeholder.size(), value);
    }
    return text;
}

}  // namespace

// Every run adds the click handlers again, so go through `initOnce` instead of calling this
// directly.
void YALUIMessage::Init()
{
    findParts();
    YALUIAnimator::Init();
    if (okButton) {
        okButton->onClick.add(*this, [this] { okButtonPressed(); });
    }
    if (closeButton) {
        closeButton->onClick.add(*this, [this] { closeButtonPressed(); });
    }
}

void YALUIMessage::findParts()
{
    okButton = findPart<ui::Button>(object(), "ok", true);
    closeButton = findPart<ui::Button>(object(), "close", true);
    headingText = findPart<ui::Text>(object(), "heading", false);
    contentText = findPart<ui::Text>(object(), "content", false);
    okButtonText = findPart<ui::Text>(object(), "ok", false);
    closeButtonText = findPart<ui::Text>(object(), "close", false);
}

void YALUIMessage::hidePanel(Callback outFinishCallback)
{
    replaceVarFunc = {};
    callBack = {};
    YALUIAnimator::hidePanel(std::move(outFinishCallback));
}

void YALUIMessage::initMessageWithParameters(TextProvider, int, MessageText, MessageText, int,
                                             ShowAnimationType animType, Callback, Callback,
                                             AnswerCallback returnAction)
{
    ++messagesShown_;
    callBack = std::move(returnAction);
    showPanel(animType);
}

void YALUIMessage::answer(bool accepted)
{
    // If the count is 3 at the press and the callback shows another message here, it becomes 4 and
    // the panel stays up.
    const int answered = messagesShown_;
    if (const AnswerCallback callback = std::exchange(callBack, {})) {
        guarded(*this, "an answer", [&] { callback(accepted); });
    }
    // The callback may have put the next message on this very panel.
    if (messagesShown_ == answered) {
        hidePanel();
    }
}

void YALUIPanel::initMessageWithParameters(TextProvider getVarValue, int priority, MessageText headingStr,
                                           MessageText contentStr, int autoTurnOffTime, ShowAnimationType animType,
                                           Callback, Callback, AnswerCallback returnAction)
{
    // Finds the texts, which `refreshTexts` needs, even if the panel has not started yet.
    initOnce();
    replaceVarFunc = std::move(getVarValue);
    headingStringCopy = std::move(headingStr);
    contentStringCopy = std::move(contentStr);
    currentlyShowingMessagePriority = priority;
    refreshTexts();  // before the panel is measured
    YALUIMessage::initMessageWithParameters({}, priority, {}, {}, autoTurnOffTime, animType, {}, {},
                                            std::move(returnAction));

    // The timer of the message before would otherwise hide this one early. The new one counts from
    // now, so the time to slide in is part of it.
    cancelCalls(autoHideCall);
    if (autoTurnOffTime != -1) {
        callAfter(autoHideCall, static_cast<float>(autoTurnOffTime), [this] { hidePanel(); });
    }
}

void YALUIPanel::hidePanel(Callback outFinishCallback)
{
    cancelCalls(autoHideCall);
    YALUIMessage::hidePanel(std::move(outFinishCallback));
}

void YALUIPanel::resetPanel()
{
    cancelCalls(autoHideCall);
    YALUIMessage::resetPanel();
}

void YALUIPanel::onUpdate()
{
    // Not while sliding out: the provider is gone by then, and "Time Left %=" would lose its
    // number in plain sight.
    if (messageState == YALMessageState::animatingIn || messageState == YALMessageState::showing) {
        refreshTexts();
    }
}

void YALUIPanel::refreshTexts()
{
    // Asked once per refresh, so the heading and the content show the same value.
    const std::string value = replaceVarFunc ? replaceVarFunc() : "";
    if (headingStringCopy && headingText) {
        headingString = fillPlaceholders(*headingStringCopy, value);
        headingText->text = headingString;
    }
    if (contentStringCopy && contentText) {
        contentString = fillPlaceholders(*contentStringCopy, value);
        contentText->text = contentString;
    }
}

}  // namespace pellion
