/*
 * Reveals stars one by one in real time, and lets a companion behaviour clear the finished flag on
 * hiding so that the reveal can repeat.
 */
#include "bike/sound/star_reveal.h"

namespace pellion {

void StarReveal::onEnable()
{
    if (!isFinished)
        start(reveal());
}

Routine StarReveal::reveal()
{
    for (const auto& star : stars)
        star->hide();
    for (std::size_t i = 0; i < stars.size(); ++i) {
        // The wait comes first: at 0.4 s, three stars appear after 0.4, 0.8 and 1.2 s.
        co_await realSeconds(delay);
        stars.at(i)->show();
    }
    isFinished = true;
}

void PlayFXAgain::onStart()
{
    reveal_ = object().get<StarReveal>();
}

void PlayFXAgain::onDisable()
{
    if (playAnimationAgain && reveal_)
        reveal_->isFinished = false;
}

}  // namespace pellion
