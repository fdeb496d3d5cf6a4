#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/layers.h"
#include "engine/scene/template.h"

#include <vector>

namespace pellion {

/// The ride's thresholds and sounds. Speeds are the vehicle's km/h, which is twice what the HUD shows.
struct MV_MorvelProperties {
    int _minimumSpeedForGainScore = 0;
    int _minimumSpeedForHighSpeed = 0;     // an impact crashes from this speed; high speed is twice it, wrong way half
    int _minimumCollisionForGameOver = 0;  // m/s between the two bodies
    float _minimumSpeedForGameOver = 80;   // below it, running into a car's back is only a bump
    Template explosionEffect;              // set by the scene
    std::vector<AudioClip> gameplayClips;  // this music would ignore the mute
    AudioClip countingPointsAudioClip;
    AudioClip sirenAudioClip;
    LayerMask trafficCarsLayer = 0;  // one layer

    /// Read from "MV_Assets/MV_MorvelProperties" on first use.
    static MV_MorvelProperties& Instance();
};

}  // namespace pellion
