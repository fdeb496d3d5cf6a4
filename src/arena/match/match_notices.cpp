/*
 * Builds a side's notice by appending the deed straight to its name, so the deed must bring its
 * own leading space.
 */
#include "arena/match/match_notices.h"

#include "core/messages/yal_messaging_system.h"

namespace pellion {

void showSideNotice(std::string_view panel, bool isPlayer, std::string_view deed)
{
    std::string words = isPlayer ? "Player" : "Enemy";
    YalMessagingSystem::instance->showPanel(panel, {}, {}, words.append(deed), 2);
}

}  // namespace pellion
