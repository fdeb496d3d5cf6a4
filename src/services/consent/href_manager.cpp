/*
 * Listens for link clicks while enabled and opens one address from the strings container,
 * whichever link was clicked.
 */
#include "services/consent/href_manager.h"

#include "core/global_strings_container.h"
#include "engine/net/links.h"
#include "engine/ui/controls/text_links.h"

namespace pellion {

void HrefManager::onEnable()
{
    whileEnabled(object().get<ui::TextLinks>()->onLinkClicked, [this] { OnHrefClick(); });
}

void HrefManager::OnHrefClick()
{
    openLink(GlobalStringsContainer::PRIVACYPOLICYLINK());
}

}  // namespace pellion
