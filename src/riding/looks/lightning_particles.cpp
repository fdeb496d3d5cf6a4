/*
 * Drives a storm's flashes: each frame the rising value t sets the directional light and the sky's
 * exposure, while a repeating call swaps the bolts and keeps the thunder going. onDisable restores
 * the exposure and stops the calls, and the next onUpdate starts them again.
 */
#include "riding/looks/lightning_particles.h"

#include "engine/audio/audio_source.h"
#include "engine/base/random.h"
#include "engine/render/light.h"
#include "engine/render/sky.h"
#include "riding/run/pellion_game_manager.h"

namespace pellion {

void LightningParticles::onCreate()
{
    thunder_ = object().get<AudioSource>();
    // Read before onUpdate first writes to the material, so that onDisable can restore it.
    defaultExposure = lightingSkyBoxMaterial->number(property::exposure, 1);
}

void LightningParticles::onStart()
{
    directionalLight = PellionGameManager::instance->stageDataClass.directionalLight;
}

void LightningParticles::onUpdate()
{
    t += skyBoxExposureSpeed * Time::delta();
    if (t > 1)
        t = 0;
    // At the default speed t climbs for a quarter of a second, taking the light from 0 to 0.5,
    // then drops back.
    directionalLight->intensity = std::max(0.5f * t, 0.0f);
    lightingSkyBoxMaterial->setNumber(property::exposure, t);

    if (!effectsEnabled) {
        effectsEnabled = true;
        callEvery("UpdateEffects", 0, 0.5f, [this] { UpdateEffects(); });
    }
}

void LightningParticles::UpdateEffects()
{
    if (enabledEffect)
        enabledEffect->hide();
    enabledEffect = effects.at(effectsRandom().range(0, static_cast<int>(effects.size())));
    enabledEffect->show();
    if (!thunder_->isPlaying())
        thunder_->play();
}

void LightningParticles::onDisable()
{
    lightingSkyBoxMaterial->setNumber(property::exposure, defaultExposure);
    cancelCalls("UpdateEffects");
    enabledEffect = {};
    effectsEnabled = false;
    if (thunder_)
        thunder_->stop();
    // Still empty if the object is disabled before onStart has run.
    if (directionalLight)
        directionalLight->intensity = 0;
}

}  // namespace pellion
