/*
 * Reads the ride's tuning values from a JSON table into one shared object, at the first call of
 * `Instance()`. Sounds are read as names and turned into clips afterwards; the explosion effect
 * isn't set here.
 */
#include "riding/run/mv_morvel_properties.h"

#include "engine/storage/json.h"
#include "riding/ride_layers.h"

namespace pellion {
namespace {

MV_MorvelProperties readProperties()
{
    MV_MorvelProperties read;
    std::vector<std::string> music;
    std::string counting;
    std::string siren;
    readTable("MV_Assets/MV_MorvelProperties.json", [&](Fields& field) {
        field("_minimumSpeedForGainScore", read._minimumSpeedForGainScore, 0, 500);
        field("_minimumSpeedForHighSpeed", read._minimumSpeedForHighSpeed, 0, 500);
        field("_minimumCollisionForGameOver", read._minimumCollisionForGameOver, 0, 100);
        field("_minimumSpeedForGameOver", read._minimumSpeedForGameOver, 0, 500);
        field("gameplayClips", music);
        field("countingPointsAudioClip", counting);
        field("sirenAudioClip", siren);
    });

    for (const std::string& name : music)
        read.gameplayClips.emplace_back(name);
    read.countingPointsAudioClip = AudioClip(counting);
    read.sirenAudioClip = AudioClip(siren);
    read.trafficCarsLayer = maskOf(ride_layers::traffic);
    return read;
}

}  // namespace

MV_MorvelProperties& MV_MorvelProperties::Instance()
{
    // A function-local static is built once, even with several threads calling. Callers get a
    // mutable reference, so a change lasts until the program ends.
    static MV_MorvelProperties properties = readProperties();
    return properties;
}

}  // namespace pellion
