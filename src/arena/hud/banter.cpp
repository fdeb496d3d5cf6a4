/*
 * Supplies the rivals' lines as four fixed lists, split by speaker and by who won. Each call
 * builds a new vector, so a caller may shuffle or cut its own without touching another's. The HUD
 * calls each function once, as the initial value of a field.
 */
#include "arena/hud/banter.h"

namespace pellion::banter {

// Fills the HUD's `bossBanter`. The boss has five lines here and the riders fourteen, so an index
// drawn for one list must not be used on the other.
std::vector<std::string> bossGloats()
{
    return {
        "This is my arena. You only paid for a seat.",    "I have seen parked bikes put up a better fight.",
        "Come back when you can keep up with my shadow.", "The flag knows who it belongs to.",
        "Another name for my list. How do you spell it?",
    };
}

// Fills `characterBanter`, for a match that the player has lost.
std::vector<std::string> riderGloats()
{
    return {
        "Was that your top speed?",
        "Thanks for keeping the flag warm.",
        "You know the goal is the big shiny thing?",
        "Nice trail. Shame about the rider.",
        "I had time to stop for a snack.",
        "Next time, try the gas pedal.",
        "You make a lovely shower of sparks.",
        "I hardly saw you in my mirror.",
        "Do they make that bike with training wheels?",
        "Keep practising. I like an audience.",
        "The arrow was pointing right at it!",
        "That was a fine warm-up. When do we start?",
        "You turn like a freight train.",
        "Same time tomorrow? I could use the coins.",
    };
}

// Fills `bossBanterSuccess`, for a match that the player has won. It has five lines, as the boss's
// gloats do.
std::vector<std::string> bossExcuses()
{
    return {
        "Enjoy it. It will not happen twice.",           "You have my attention now. You will regret that.",
        "Keep the flag. I am keeping the arena.",        "Nobody beats me here. Nobody saw that.",
        "Well ridden. Next time I bring the fast bike.",
    };
}

// Fills `characterBanterSuccess`. Lines may be added or dropped freely, as nothing here depends on
// their number or order.
std::vector<std::string> riderExcuses()
{
    return {
        "The lights were in my eyes.",
        "My tyres were cold, that is all.",
        "Beginner's luck!",
        "I let you have that one.",
        "Who put that trail there?",
        "Best of three?",
        "My mechanic is going to hear about this.",
        "I was saving my nitro for later.",
        "That goal moved. I am sure it moved.",
        "You will not catch me napping again.",
        "All right, you can ride. A little.",
        "I was just admiring your paint.",
        "My visor fogged up.",
        "I want a rematch, and I want it now.",
    };
}

}  // namespace pellion::banter
