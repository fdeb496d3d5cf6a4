#pragma once

#include "engine/render/drawable.h"
#include "engine/render/effects/particle_style.h"
#include "engine/render/mesh.h"

namespace pellion {

/// Throws out particles. Disabling it removes those in flight.
class ParticleEmitter final : public Effect {
public:
    ParticleStyle style;
    bool playsWhenEnabled = true;
    bool destroysObjectWhenDone = false;  // once a run with a duration is over and its last particle has gone

    explicit ParticleEmitter(ParticleStyle particleStyle = {}) : style(std::move(particleStyle)) {}

    /// Starts a run from its beginning, with the next frame's pose.
    void play();
    /// Those in flight live on.
    void stop() { playing_ = false; }
    void clear() { particles_.clear(); }
    /// At once, whether a run is going on or not.
    void emit(int count);

    bool isPlaying() const { return playing_; }
    int count() const { return int(particles_.size()); }

    void advance(float seconds) override;
    void collect(DrawList& list) override;

private:
    /// Only its birth is recorded. Where it is now follows from its age, so one that is never drawn costs nothing.
    struct Particle {
        Vec3 origin;
        Vec3 velocity;
        double bornAt;
        float lifetime;
        float size;
        float chance;  // 0 .. 1; picks its colour, turn and sway
    };

    void onEnable() override;
    void onDisable() override;
    void spawn(Vec3 emitterPosition, float age);
    void addToMesh(const Particle& particle, const DrawList& list);
    Color colorOf(const Particle& particle, float progress) const;

    std::vector<Particle> particles_;
    double clock_ = 0;
    float runTime_ = 0;
    float owed_ = 0;  // the fraction of a particle that the rate has built up
    bool playing_ = false;
    bool beginning_ = false;
    Vec3 lastPosition_{0};
    Mesh mesh_;
    Material material_;
};

}  // namespace pellion
