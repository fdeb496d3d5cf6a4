/*
 * Names the clips that a caller can ask the sound manager to play. The order of the names is their
 * data: each value counts from 0 and picks the clip at that position in one of the manager's
 * lists, so inserting or moving a name shifts the sound of those after it.
 */
#pragma once

namespace pellion {

/// Indices of `SoundManager::allSfx`.
enum class Sfx {
    speedBrake,
    crowd,
    engine,
    nuke,
    buttonClick,
    boom,
    reward1,
    reward2,
    swooshSound,
    trigger,
    trafficCarHit,
    guardRailHit,
    star,
    fireworks,
    coin
};

/// The announcer's lines: indices of `SoundManager::allAudioClips`.
enum class AudioClipName {
    PlayerDead,
    AIDead,
    PlayerCaughtFlag,
    AICaughtFlag,
    PlayerScored,
    AIScored,
    PlayerRespawned,
    LevelReset,
    PlayerTakeFlag,
    EnemyTakeFlag,
    PlayerWon,
    EnemyWon,
    FirstBlood,
    DoubleKill,
    TripleKill,
    MegaKill,
    UltraKill,
    Rampage,
    Ownage,
    KillingSpree,
    Dominating,
    Unstoppable,
    WickedSick,
    HolyShit
};

/// Indices of `SoundManager::AllLoopingSFX`.
enum class LoopingSFX { COINCOUNTER };

}  // namespace pellion
