#pragma once

#include <string>
#include <string_view>

namespace pellion {

/// The read-only data: `data` beside the program, or `../share/pellion` of an installed one.
const std::string& dataFolder();
void setDataFolder(std::string folder);

/// The full path of a shipped file, such as "models/traffic/bus.glb".
std::string dataPath(std::string_view relativePath);

}  // namespace pellion
