/*
 * Maps layer names to indices, giving each new name the next free one; "Default" holds 0.
 */
#include "engine/scene/layers.h"

#include "engine/base/fault.h"

#include <algorithm>

namespace pellion {

int layerNamed(std::string_view name)
{
    static std::vector<std::string> names{"Default"};

    const auto index = static_cast<std::size_t>(std::find(names.begin(), names.end(), name) - names.begin());
    // An unknown name yields the list's size, which is 32 once the layers are used up.
    if (index == layerCount)
        throw Fault("no layer is left for " + std::string(name));
    if (index == names.size())
        names.emplace_back(name);
    return static_cast<int>(index);
}

}  // namespace pellion
