#pragma once

#include "engine/storage/fields.h"

#include <string>

namespace pellion {

/// Define one at namespace scope to let `value`, `expect value` and `until value` see more of the game.
/// A reading whose only field has its own name stands for that field, which may be a list.
///
///     const Reading ride("ride", [](Fields& field) { field("score", player()->score); });
struct Reading {
    Reading(std::string name, FieldList fields);
};

}  // namespace pellion
