#pragma once

#include "engine/scene/behaviour.h"

namespace pellion {

/// A layout of lanes.
struct TrafficSegment {
    std::string segmentName;
    std::vector<float> lanes;  // the x of each lane of the player's direction
    bool hasOppositeLanes = false;
    std::vector<float> oppositeLanes;
    float laneWidth = 1;
};

/// The cars and layouts of the lane traffic: an alternative to the traffic pool, for a scene that holds this and a
/// `TrafficManager`.
class MainTrafficManager final : public Behaviour {
public:
    static inline Ref<MainTrafficManager> Instance;

    std::vector<Template> trafficTemplates;  // at the low graphics quality
    std::vector<Template> trafficTemplatesHighGfx;
    std::vector<TrafficSegment> trafficSegmentTypes;

private:
    void onCreate() override
    {
        if (!Instance)
            Instance = *this;
    }
};

}  // namespace pellion
