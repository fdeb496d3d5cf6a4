#pragma once

#include "engine/render/model.h"

namespace pellion {

/// Reads a binary glTF file, mirroring it from glTF's right-handed axes into the game's. A failure is a fault.
Model readGltf(const std::string& file);

}  // namespace pellion
