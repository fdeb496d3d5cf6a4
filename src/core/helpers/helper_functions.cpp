/*
 * Offers angle arithmetic in degrees, two checks on career progress in the global store, and a log
 * call for development builds.
 */
#include "core/helpers/helper_functions.h"

#include "core/global_game_manager.h"
#include "engine/base/build_info.h"
#include "engine/base/log.h"

namespace pellion::HelperFunctions {
namespace {

float signedAngle(float angle)
{
    return angle > 180 ? angle - 360 : angle;
}

}  // namespace

float WrapAngle(float angle)
{
    // For example, 550 leaves 190, which becomes -170. The remainder keeps the sign of the angle.
    return signedAngle(std::fmod(angle, 360.0f));
}

float ClampAngle(float angle, float min, float max)
{
    const bool nearZero = angle < 90 || angle > 270;
    // Near 0 the work is done in signed degrees, so that bounds of 340 and 20 become -20 and 20.
    // An angle of 330 turns into -30, is held at -20 and comes back as 340.
    const float clamped =
        nearZero ? clamp(signedAngle(angle), signedAngle(min), signedAngle(max)) : clamp(angle, min, max);
    return clamped < 0 ? clamped + 360 : clamped;
}

bool IsCurrentLevelNotMaximum()
{
    const GlobalGameDataAsset& progress = globalProgress();
    return progress.currentLevel < progress.totalLevels;
}

bool IsMaximumLevelReached()
{
    const GlobalGameDataAsset& progress = globalProgress();
    // Levels count from 0, so with 10 of them the last is 9.
    return progress.currentLevel >= progress.totalLevels - 1;
}

void LogInEditor(std::string_view logString)
{
    if (isDevelopmentBuild()) {
        logInfo("{}", logString);
    }
}

}  // namespace pellion::HelperFunctions
