/*
 * Builds the sound manager together with its audio sources and its lists of clips. Each source
 * gets a child object under the manager's own and starts in the effects group; the music and the
 * direct effects are then moved to other groups. The lists are written as plain names, which one
 * helper turns into clips. The manager receives all of it here and is returned to the caller.
 */
#include "content/managers/sound_manager_setup.h"

#include "core/sound/sound_manager.h"
#include "engine/audio/audio.h"

namespace pellion {
namespace {

// The folder is put directly before each name, so it has to end in a slash: "ui/" and "go" make
// "ui/go". Order and repeats are kept, which the countdown's list relies on.
std::vector<AudioClip> clips(std::initializer_list<const char*> names, const std::string& folder = "")
{
    std::vector<AudioClip> found;
    for (const char* name : names)
        found.emplace_back(folder + name);
    return found;
}

AudioSourceObjects addSources(SceneObject& owner)
{
    // Bound by reference because the sources keep the addresses of its groups. A copy would leave
    // them pointing into a local that is gone after the return.
    AudioMixer& mixer = audio().mixer;
    // Every source begins in the effects group, so one that belongs elsewhere must be moved after
    // it is made. Without a clip, the source is added empty.
    const auto add = [&](const char* name, AudioClip clip = {}) -> AudioSource& {
        auto& source = owner.addChild(name).add<AudioSource>(clip);
        source.group = &mixer.group(SoundManager::effectsGroup);
        return source;
    };

    // The const covers only the links. The sources behind them can still be changed, as the lines
    // below do.
    const AudioSourceObjects sources{
        .bgAudioSource = add("Music"),
        .raceCompleteSource = add("Race complete", AudioClip("ui/race_complete")),
        .sfxAudioSource = add("Effects"),
        .playerTauntSource = add("Player taunts"),
        .policeRadioAudioSource = add("Police radio"),
        .guarRailAudioSource = add("Guard rail", AudioClip("road/scrape")),
        .notificationSoundSource = add("Notifications"),
        .twoWayHornSource = add("Oncoming horn", AudioClip("road/horn_oncoming")),
        .swooshAudioSource = add("Swoosh", AudioClip("ui/swoosh")),
        .starsAudioSource = add("Stars"),
        // Played once: the result panels leave it running after their last number.
        .coinCounterSource = add("Coin counter", AudioClip("ui/coin_counter")),
        .ignoringAudioSource = add("Through pause"),
        .ignoringStarsAudioSource = add("Stars through pause"),
        .loopingSFXSource = add("Looping effects"),
        .countDownSFXSource = add("Countdown"),
        .missionCompleteSFXSource = add("Mission complete", AudioClip("ui/mission_complete")),
        .sfxGroup = &mixer,
    };
    sources.loopingSFXSource->loop = true;

    // These two get the player's volumes as their own, so their groups must not apply them again.
    MixerGroup& music = mixer.group("Music");
    // If the player's music volume is 0.8, the source carries that 0.8 and the group halves it, so
    // the music is heard at 0.4.
    music.volume = 0.5f;  // under the engines and the announcer
    sources.bgAudioSource->group = &music;
    sources.sfxAudioSource->group = &mixer.group("Direct");
    return sources;
}

// The list has no keys, only an order, and the name beside each entry tells which effect that
// place is meant for. They run from 0, road/pass_by, to 14, ui/coin. An entry put in the middle
// would shift all those after it, so a new one belongs at the end.
std::vector<AudioClip> effectTable()
{
    return clips({
        "road/pass_by",         // speedBrake
        "ui/crowd",             // crowd
        "road/rev",             // engine
        "road/explosion",       // nuke
        "ui/click",             // buttonClick
        "ui/boom",              // boom
        "ui/reward_0",          // reward1
        "ui/reward_1",          // reward2
        "ui/swoosh",            // swooshSound
        "ui/trigger",           // trigger
        "road/traffic_hit",     // trafficCarHit
        "road/guard_rail_hit",  // guardRailHit
        "ui/star_0",            // star
        "ui/fireworks",         // fireworks
        "ui/coin",              // coin
    });
}

// Here too a clip is known only by its place among the 24: first_blood, for example, is at 12 and
// is read from "announcer/first_blood".
std::vector<AudioClip> announcerTable()
{
    return clips(
        {"player_dead",      "ai_dead",       "player_caught_flag", "ai_caught_flag",  "player_scored", "ai_scored",
         "player_respawned", "level_reset",   "player_take_flag",   "enemy_take_flag", "player_won",    "enemy_won",
         "first_blood",      "double_kill",   "triple_kill",        "mega_kill",       "ultra_kill",    "rampage",
         "ownage",           "killing_spree", "dominating",         "unstoppable",     "wicked_sick",   "holy_smokes"},
        "announcer/");
}

}  // namespace

SoundManager& addSoundManager(SceneObject& scene)
{
    SceneObject& owner = scene.addChild("SoundManager");
    auto& manager = owner.add<SoundManager>();
    // The sources become children of the manager's own object, so they stay with it from scene to
    // scene.
    manager.audioSourceObjects = addSources(owner);

    manager.mainMenuBg = AudioClip("music/menu");
    manager.gamePlayBg = AudioClip("music/ride");
    manager.arenaBg = AudioClip("music/arena");
    manager.levelCompleteClip = AudioClip("ui/level_complete");
    manager.levelFailedClip = AudioClip("ui/level_failed");
    manager.swooshClip = AudioClip("ui/swoosh");

    manager.allSfx = effectTable();
    manager.allAudioClips = announcerTable();
    // The same clip also has a source of its own in addSources, where it is played through once
    // and not repeated.
    manager.AllLoopingSFX = clips({"ui/coin_counter"});
    // There is one entry for each step, so the same beat is listed three times and the fourth
    // step, at index 3, gets the go. A longer countdown needs more entries before the last.
    manager.countDownSFX = clips({"countdown", "countdown", "countdown", "go"}, "ui/");
    manager.allPlayerTaunts = clips({"player_taunt_0", "player_taunt_1", "player_taunt_2"}, "voice/");
    manager.allEnemyTaunts = clips({"enemy_taunt_0", "enemy_taunt_1", "enemy_taunt_2"}, "voice/");
    manager.policeRadioClips = clips({"police_radio_0", "police_radio_1", "police_radio_2"}, "voice/");
    manager.hornSounds = clips({"horn_0", "horn_1", "horn_2"}, "road/");
    manager.notificationClips = clips({"notification_0", "notification_1"}, "ui/");
    manager.starsSoundClips = clips({"star_0", "star_1", "star_2"}, "ui/");
    return manager;
}

}  // namespace pellion
