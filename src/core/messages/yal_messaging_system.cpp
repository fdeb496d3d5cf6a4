/*
 * Routes a message to one of the panels below this object, picked by name. The panels are listed
 * at creation and again at start, and both ways of showing look them up in that list. They differ
 * when the named panel is busy: one compares priorities and may replace the message there, the
 * other turns to an idle panel of the same type. The panel itself does the rest, from filling in
 * the texts to hiding.
 */
#include "core/messages/yal_messaging_system.h"

#include "engine/base/log.h"
#include "engine/base/number_text.h"
#include "engine/base/random.h"
#include "engine/storage/local_date.h"

namespace pellion {
namespace {

std::string timeOfDay()
{
    return toClockText(secondsOfDay());
}

}  // namespace

void YalMessagingSystem::onCreate()
{
    instance = *this;
    masterCanvas = object();
    registerPanels();  // so that a message from somebody else's first frame is not lost
}

void YalMessagingSystem::onStart()
{
    registerPanels();
}

void YalMessagingSystem::registerPanels()
{
    // Without this, the second run at start would take every panel for a duplicate of itself and
    // log a warning for it.
    YALUIPanelDictionary.clear();
    for (const Ref<YALUIPanel>& panel : object().getAllInChildren<YALUIPanel>(Search::IncludeHidden)) {
        const std::string& name = panel->object().name;
        if (panelNamed(name)) {
            logWarning("A second message panel is named {}, and will never show", name);
        } else {
            YALUIPanelDictionary.emplace_back(name, panel);
        }
    }
}

Ref<YALUIPanel> YalMessagingSystem::panelNamed(std::string_view key) const
{
    for (const auto& [name, panel] : YALUIPanelDictionary) {
        if (name == key) {
            return panel;
        }
    }
    return {};
}

void YalMessagingSystem::showPanel(std::string_view messageObjectNameKey, TextProvider replaceFunc, MessageText header,
                                   MessageText content, int turnOffTime, ShowAnimationType animType,
                                   AnswerCallback actionCallBack, int priority, bool)
{
    const Ref<YALUIPanel> panel = panelNamed(messageObjectNameKey);
    // The lower number wins and a tie replaces: over a message of priority 2, a new one of 0, 1 or
    // 2 is shown and one of 3 is dropped. A panel still sliding out is not idle yet, so the
    // comparison holds for it too.
    if (panel && (panel->messageState == YALMessageState::idle || panel->currentlyShowingMessagePriority >= priority)) {
        panel->initMessageWithParameters(std::move(replaceFunc), priority, std::move(header), std::move(content),
                                         turnOffTime, animType, {}, {}, std::move(actionCallBack));
    }
}

bool YalMessagingSystem::showPanelWithFallBack(std::string_view messageObjectNameKey, TextProvider replaceFunc,
                                               MessageText header, MessageText content, int turnOffTime,
                                               ShowAnimationType animType, AnswerCallback actionCallBack, int priority)
{
    // Priority plays no part in this choice; it is only handed on, for a later `showPanel` to
    // compare with.
    const Ref<YALUIPanel> panel = checkPanelAndReturnFallBack(messageObjectNameKey);
    if (panel) {
        panel->initMessageWithParameters(std::move(replaceFunc), priority, std::move(header), std::move(content),
                                         turnOffTime, animType, {}, {}, std::move(actionCallBack));
    }
    return static_cast<bool>(panel);
}

Ref<YALUIPanel> YalMessagingSystem::checkPanelAndReturnFallBack(std::string_view key) const
{
    const Ref<YALUIPanel> panel = panelNamed(key);
    // An unknown name gives null at once, as there is no type to search by.
    return panel && panel->messageState != YALMessageState::idle ? getFreePanelOfType(panel->messageType) : panel;
}

Ref<YALUIPanel> YalMessagingSystem::getFreePanelOfType(YALUIMessageType type) const
{
    for (const auto& [name, panel] : YALUIPanelDictionary) {
        if (panel && panel->messageType == type && panel->messageState == YALMessageState::idle) {
            return panel;
        }
    }
    return {};
}

void YalMessagingSystem::testFunc()
{
    const auto smallNumber = [] { return std::to_string(effectsRandom().range(0, 5)); };
    // The empty content leaves the words that the panel has, and -1 keeps it up until it is
    // answered.
    showPanel("Panel_Ok_Cross", timeOfDay, "Time Left %=", {}, -1);
    showPanel("Panel_SideMessageLeftMiddle", timeOfDay, "Kill 10 Enemies", {}, 3);
    showPanel("Panel_SideMessageRightMiddle", smallNumber, "Kiss %= people", {}, 5);
    timeStamp = secondsOfDay();
}

}  // namespace pellion
