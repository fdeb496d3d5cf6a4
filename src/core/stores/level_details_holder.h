#pragma once

#include "core/stores/level_details.h"
#include "engine/scene/component.h"

namespace pellion {

/// Ties a level record to a scene object.
class LevelDetailsHolder final : public Component {
public:
    void SetDetails(LevelDetailsPtr details) { levelDetails = std::move(details); }
    const LevelDetailsPtr& GetLevelDetails() const { return levelDetails; }

private:
    LevelDetailsPtr levelDetails;
};

}  // namespace pellion
