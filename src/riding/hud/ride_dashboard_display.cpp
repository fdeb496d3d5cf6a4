/*
 * Copies the player handler's numbers into texts and moves the badges around them. A spawn event
 * supplies the player and starts a routine that rewrites the texts at a fixed period, while
 * onUpdate switches and slides the badges every frame. Until a player has spawned, neither does
 * anything.
 */
#include "riding/hud/ride_dashboard_display.h"

#include "engine/base/number_text.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/text.h"
#include "riding/player/mv_player_handler.h"
#include "riding/run/mv_game_play_handler.h"

namespace pellion {
namespace {

using Mode = MV_GamePlayHandler::Mode;

constexpr float readOutPeriod = 0.04f;  // seconds
constexpr float badgeThreshold = 0.1f;  // seconds
constexpr float slideRate = 5;          // per second
constexpr Vec3 outOfSight{-500, 0, 0};

void slide(SceneObject& badge, Vec3 home, bool inPlay)
{
    badge.setLocalPosition(lerp(badge.localPosition(), inPlay ? home : home + outOfSight, Time::delta() * slideRate));
}

// The badge keeps sliding away while it is inactive, so it comes in from the left when next shown.
void showSliding(SceneObject& badge, Vec3 home, bool inPlay)
{
    badge.setActive(inPlay);
    slide(badge, home, inPlay);
}

Mode mode()
{
    return MV_GamePlayHandler::Instance()->mode;
}

}  // namespace

void RideDashboardDisplay::onCreate()
{
    comboMImage = combo->object().parent();
    highSpeedImage = highSpeed->object().parent();
    oppositeDirectionImage = oppositeDirection->object().parent();
    timeAttackImage = timeLeft->object().parent();
    bombRect = bombSlider->object();

    // The home positions must be read before onUpdate first slides a badge, or a displaced
    // position would become its home.
    comboDefPos = comboMImage->localPosition();
    highSpeedDefPos = highSpeedImage->localPosition();
    oppositeDirectionDefPos = oppositeDirectionImage->localPosition();
    bombDefPos = bombRect->localPosition();
}

void RideDashboardDisplay::onEnable()
{
    whileEnabled(MV_PlayerHandler::OnPlayerSpawned, [this](MV_PlayerHandler& spawned) {
        player = spawned;
        // Ends the loop of an earlier spawn; otherwise two loops would write the same texts.
        stopAllRoutines();
        start(keepReadOuts());
    });
}

Routine RideDashboardDisplay::keepReadOuts()
{
    while (true) {
        co_await seconds(readOutPeriod);
        score->text = toFixed(player->score, 0);
        speed->text = toFixed(player->speed * 0.5f, 0);
        distance->text = toFixed(player->distance, 2);
        highSpeed->text = toFixed(player->highSpeedCurrent, 1);
        oppositeDirection->text = toFixed(player->opposideDirectionCurrent, 1);
        timeLeft->text = toFixed(player->TimeLeft(), 1) + "s";
        combo->text = toText(player->combo);
        // The slider takes a fraction: a health of 75 sets it to 0.75.
        if (mode() == Mode::Bomb)
            bombSlider->setValue(player->bombHealth / 100);
    }
}

void RideDashboardDisplay::onUpdate()
{
    if (!player)
        return;
    showSliding(*comboMImage, comboDefPos, player->combo >= 2);
    highSpeedImage->setActive(player->highSpeedCurrent > badgeThreshold);
    showSliding(*oppositeDirectionImage, oppositeDirectionDefPos, player->opposideDirectionCurrent > badgeThreshold);
    showTimePanel();
    bombRect->setActive(mode() == Mode::Bomb);
    // The bomb mode alone decides whether the bar is active; the trigger only decides whether it
    // slides in or out.
    slide(*bombRect, bombDefPos, player->bombTriggered);
}

void RideDashboardDisplay::showTimePanel() const
{
    // This goes by the label's own switch, so that in the usual mode the panel stays as the ride's set-up left it.
    const bool isTimed = mode() == Mode::TimeAttack || mode() == Mode::Career;
    if (isTimed != timeLeft->object().isActive())
        timeAttackImage->setActive(isTimed);
}

}  // namespace pellion
