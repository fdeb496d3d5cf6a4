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
    ShowMessage(messageString, showTwoOptions);
    headerText->text = headerString;
    headerText->object().show();
}

void MessagingSystem::ShowMessage(const std::string& messageString, bool showTwoOptions)
{
    headerText->object().hide();
    messageText->text = messageString;
    messagePanelParent->show();
    messageOKButton->object().setActive(!showTwoOptions);
    messageCancelButton->object().setActive(showTwoOptions);
    messageNextButton->object().setActive(showTwoOptions);
}

}  // namespace pellion
