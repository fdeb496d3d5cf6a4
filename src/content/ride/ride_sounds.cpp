// The sounds of a ride that belong to no one thing on the road or the screen.
#include "bike/sound/listener_volume.h"
#include "bike/sound/police_sounds.h"
#include "content/ride/ride_scene.h"

namespace pellion {

void addRideSounds(RideScene& scene)
{
    // Under the HUD, which a drag race hides.
    SceneObject& sounds = scene.hud.object().addChild("rideSounds");
    sounds.add<ToggleCopSounds>();
    sounds.add<PoliceRadioScript>();

    // A wreck falls silent, and the sound comes back with the offer to ride on.
    sounds.add<FadeListenerVolumeToZero>().fadeTime = 1.4f;
    scene.refs.revivePanel->add<SetListenerVolumeWhenShown>();
}

}  // namespace pellion
