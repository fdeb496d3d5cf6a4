/*
 * Fills in and opens a dialog that offers either OK alone or Cancel and Next together. The two
 * calls share one path: the one with a header runs the plain one first, which hides the header,
 * and then writes its own header and brings it back.
 */
#include "core/messages/messaging_system.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"

namespace pellion {

void MessagingSystem::onCreate()
{
    if (!instance) {
        instance = *this;
    }
}

void MessagingSystem::ShowMessage(const std::string& headerString, const std::string& messageString,
                                  bool showTwoOptions)
{
    // Must come first: run last, it would hide the header again.
    ShowMessage(messageString, showTwoOptions);
    headerText->text = headerString;
    setHeaderShown(true);
}

void MessagingSystem::ShowMessage(const std::string& messageString, bool showTwoOptions)
{
    setHeaderShown(false);
    messageText->text = messageString;
    messagePanelParent->show();
    messageOKButton->object().setActive(!showTwoOptions);
    messageCancelButton->object().setActive(showTwoOptions);
    messageNextButton->object().setActive(showTwoOptions);
}

void MessagingSystem::setHeaderShown(bool shown)
{
    headerText->object().setActive(shown);
    if (headerFrame) {
        headerFrame->setActive(shown);
    }
}

}  // namespace pellion
