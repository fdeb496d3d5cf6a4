#pragma once

#include "content/menu/menu_scene.h"

namespace pellion {

/// The 3D stage behind the main menu and the garage: the room, the rider, the bikes on their turntable, the camera,
/// and the surface on which a drag turns the bike. Add it before the screens, which lie over that surface.
void addWorkshop(HighwayMenu& menu);

}  // namespace pellion
