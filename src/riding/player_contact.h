/*
 * Recognises the player's colliders by their object's tag, for the trigger handlers that include
 * it.
 */
#pragma once

#include "core/global_strings_container.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"

namespace pellion {

inline bool isPlayer(const Collider& collider)
{
    return collider.object().tag == GlobalStringsContainer::PLAYERTAG;
}

}  // namespace pellion
