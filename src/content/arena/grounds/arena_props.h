#pragma once

#include "engine/scene/template.h"

namespace pellion {

// Both are to be placed on a waypoint, and carry their triggers.
Template flagTemplate();
Template goalTemplate();

Template portalTemplate();
std::vector<Template> powerupTemplates();

}  // namespace pellion
