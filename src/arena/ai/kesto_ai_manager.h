#pragma once

#include "arena/ai/kesto_ai_vehicle.h"

namespace pellion {

class KestoPlayerScript;

/// The roster of a match's AI riders, and the announcer who calls out their deaths.
class KestoAiManager final : public Behaviour {
public:
    static inline Ref<KestoAiManager> instance;

    Template aiTemplate;

    std::vector<Ref<KestoAiVehicle>> allSpawnedVehicles;  // in spawn order; it only grows
    Ref<KestoPlayerScript> playerScript;
    int previousNumberOfPlayerLives = 0;  // as the announcer last saw them
    int totalCleanKills = 0;              // deaths since the player's lives last changed

    /// Starts the announcer and spawns `lvl` riders, one a second.
    void spawnAiForLevel(int lvl) { start(WaitspawnAiForLevel(lvl)); }
    Routine WaitspawnAiForLevel(int lvl);
    void spawnAi(bool onWp);

    /// Revives and switches on every rider, unless the match is over.
    void WaitForReset();
    void resetAllAi() { WaitForReset(); }
    /// The dead stay dead.
    void setAllAiToState(AIState toState, bool evenIfCarryingFlag);
    /// Switches them off.
    void destroyAllAi();
    /// Switches them off, and on again with a reset 2 s later.
    void StopAllAI();

    // Both may be empty.
    Ref<KestoAiVehicle> getVehicleWithFlag() const;
    /// The first one.
    Ref<KestoAiVehicle> getRandomAi() const;
    int getTotalDeadAi() const;

    void aiDied();
    void playerDied() {}

    // The announcer

    Routine aiSoundStuff();
    void doAppropriateSound(int kills);
    void doAppropriateKillStreakSound(int kills);

private:
    void onCreate() override { instance = this; }

    void resetAll();

    RoutineHandle announcer_;
};

}  // namespace pellion
