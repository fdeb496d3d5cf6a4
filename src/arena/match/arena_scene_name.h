/*
 * Names the arena scene in one constant that including files share.
 */
#pragma once

namespace pellion {

inline constexpr char arenaSceneName[] = "GamePlay_Kesto_New 2";

}  // namespace pellion
