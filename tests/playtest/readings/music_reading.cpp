// What the music source plays: the menu's tune, the ride's, the arena's, or none, and whether it is heard.
#include "core/sound/sound_manager.h"
#include "playtest/reading.h"

namespace pellion {
namespace {

void readMusic(Fields& field)
{
    const auto sound = SoundManager::Instance();
    if (!sound)
        return;
    const AudioSource& music = *sound->audioSourceObjects.bgAudioSource;
    std::string tune = "none";
    if (music.isPlaying() && music.clip == sound->mainMenuBg)
        tune = "menu";
    else if (music.isPlaying() && music.clip == sound->gamePlayBg)
        tune = "ride";
    else if (music.isPlaying() && music.clip == sound->arenaBg)
        tune = "arena";
    float volume = music.volume;
    bool muted = music.mute;
    field("tune", tune);
    field("volume", volume);
    field("muted", muted);
}

const Reading music("music", readMusic);

}  // namespace
}  // namespace pellion
