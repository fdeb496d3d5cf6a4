/*
 * Looks the mood up in the current level's details on every call.
 */
#include "riding/looks/mood.h"

#include "core/global_game_manager.h"

namespace pellion {

ModeType currentMood()
{
    return game().levelDetails->modeType;
}

}  // namespace pellion
