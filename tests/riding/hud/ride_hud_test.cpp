/*
 * Checks the messages a rider sees during a ride: the low-time warning, and the pop-ups for near
 * misses and overtakes. Most tests raise the player's events directly instead of staging traffic,
 * then step 0.3 seconds so that the pop-up has fully appeared. The last test needs no ride and
 * checks how a canvas turns relative to its camera.
 */
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "riding/hud/hud_widgets.h"
#include "riding/hud/mv_dynamic_score_displayer.h"
#include "riding/hud/ride_dashboard_display.h"
#include "riding/hud/time_left_script.h"
#include "support/ride_test.h"
#include "support/world_test.h"

namespace pellion {
namespace {

using RideHud = RideTest;

TEST_F(RideHud, TheTimeWarningRunsBelowTenSecondsAndEndsWhenTimeIsAdded)
{
    level.levelTime = 12;
    startRide(SelectedMainModeType::TIMETRIAL);
    const auto warning = findComponent<TimeLeftScript>();
    const auto clock = findComponent<RideDashboardDisplay>()->timeLeft;
    const Color calm = clock->color;
    EXPECT_FALSE(warning->audioSource->isPlaying());

    // 12 - 2.1 leaves 9.9 seconds, just under the limit of ten. The 30 added below lift it well
    // clear again.
    stepSeconds(2.1f);
    EXPECT_TRUE(warning->audioSource->isPlaying());
    EXPECT_NE(clock->color, calm);

    player().AddToTime(30);
    stepSeconds(0.2f);
    EXPECT_FALSE(warning->audioSource->isPlaying());
    EXPECT_EQ(clock->color, calm);
}

TEST_F(RideHud, OnePopUpShowsAtATimeOnTheSideOfItsCar)
{
    // The loop below raises eight overtakes, so a target of 99 keeps the mission open.
    level.totalMissions = {
        {.missionObjectiveType = MissionObjectiveType::OVERTAKECARS, .missionProgressToComplete = 99}};
    startRide();
    const SceneObject& popUps = findComponent<MV_DynamicScoreDisplayer>()->object();
    const auto expectOnly = [&](const char* words, float x) {
        stepSeconds(0.3f);
        const auto shown = popUps.getAllInChildren<ui::Text>();
        // Exactly one text means the previous pop-up has already made way. A failed ASSERT leaves
        // just this lambda, but it does protect the shown[0] reads.
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0]->text, words);
        EXPECT_EQ(shown[0]->color.a, 1);
        EXPECT_EQ(shown[0]->object().localPosition().x, x);
    };

    // More than the pool holds.
    for (int round = 0; round < 4; ++round) {
        // A score of 100 is shown without a number, 133 with one. The side sets x: 75 for right,
        // -75 for left, and 0 for an overtake, which has no side.
        MV_PlayerHandler::OnNearMiss.raise(player(), 100, NearMissSide::Right);
        expectOnly("Near Miss", 75);
        MV_PlayerHandler::OnNearMiss.raise(player(), 133, NearMissSide::Left);
        expectOnly("Near Miss +133", -75);
        MV_PlayerHandler::OnSpecificOverTake.raise(VEHICLETYPE::BUS);
        expectOnly("Overtake", 0);
        MV_PlayerHandler::OnGenericOverTake.raise();
        expectOnly("+50", 0);
        stepSeconds(1);
        EXPECT_TRUE(popUps.getAllInChildren<ui::Text>().empty());
    }
}

TEST_F(RideHud, AnOncomingNearMissShowsWhatItsComboScored)
{
    startRide();
    const SceneObject& popUps = findComponent<MV_DynamicScoreDisplayer>()->object();
    // The expected numbers fit 100 * combo / 1.5 cut to a whole number: 2 gives 133 and 30 gives
    // 2000. A combo of 1 shows no number.
    for (const auto& [combo, words] : {std::pair{1, "Near Miss"}, {2, "Near Miss +133"}, {30, "Near Miss +2000"}}) {
        player().combo = combo;
        MV_PlayerHandler::OnComingNearMiss.raise(true);
        stepSeconds(0.3f);
        const auto shown = popUps.getAllInChildren<ui::Text>();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0]->text, words);
        EXPECT_EQ(shown[0]->object().localPosition().x, 0);
    }
}

using HudWidgets = WorldTest;

TEST_F(HudWidgets, AFloatingCanvasTurnsAwayFromItsCameraOnlyOnceItHasOne)
{
    auto& camera = createObject("camera").add<Camera>();
    camera.object().setPosition({10, 0, 0});
    SceneObject& sign = createObject("sign");
    sign.setPosition({0, 0, 5});
    auto& canvas = sign.add<ui::Canvas>();
    sign.add<CanvasLookAt>();
    stepFrames();
    // Without a camera on the canvas the sign must keep its rotation, even though a camera exists
    // in the world.
    EXPECT_EQ(sign.euler(), Vec3(0));

    canvas.worldCamera = camera;
    stepFrames();
    // Sign minus camera is (0, 0, 5) - (10, 0, 0) = (-10, 0, 5), so its forward points away from
    // the camera.
    EXPECT_NEAR(glm::distance(sign.rotation() * worldForward, normalized(Vec3(-10, 0, 5))), 0, 0.001f);
}

}  // namespace
}  // namespace pellion
