#pragma once

#include "engine/storage/fields.h"

#include <string>

namespace pellion {

/// Define one at namespace scope to let `value`, `expect value` and `until value` see more of the game.
///
///     const Reading ride("ride", [](Fields& field) { field("score", player()->score); });
struct Reading {
    Reading(std::string name, FieldList fields);
};

}  // namespace pellion
