/*
 * Checks the cameras of a race: the follow camera with its poses, the blend from the start camera
 * to the chase camera, and a rig that moves along an animated path. Tests open a race, place the
 * opponent at a chosen gap or cause shifts and nitro, then step time and measure the cameras. The
 * rig tests share ChaseRig, whose simple numbers let the expected place on the path be worked out
 * by hand.
 */
#include "dragrace/cameras/camera_lerper.h"
#include "dragrace/cameras/camera_targets.h"
#include "dragrace/cameras/race_camera.h"
#include "dragrace/cameras/race_camera_tweens.h"
#include "dragrace/cameras/update_drag_race_camera.h"
#include "dragrace/race_test.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/ui/inspection.h"

#include <gmock/gmock.h>

namespace pellion {
namespace {

using CameraRigs = RaceTest;

TEST_F(CameraRigs, TheFollowCameraTakesThePoseForTheGapAndKicksAtAShift)
{
    open();
    launch();
    // Both bikes are disabled so that the gap changes only where the loop sets it.
    player().setEnabled(false);
    opponent().setEnabled(false);
    UpdateDragRaceCamera& rig = *race().m_UpdateDragRaceCamera;
    const SceneObject& seat = *rig.drCameraTargets->GetTargetsValues().playerAheadTarget;

    for (const auto& [lead, pose] : {std::pair(-3.0f, rig.defaultBehindTargetPos),
                                     {30.0f, rig.playerAloneCameraTargetPos},
                                     {3.0f, rig.defaultAheadTargetPos}}) {
        // A positive lead puts the opponent behind the player, so -3 asks for the behind pose, 30
        // for that of a player alone and 3 for the ahead pose, from which the shift below starts.
        opponent().object().setPosition(player().object().position() - Vec3(3, 0, lead));
        stepSeconds(4);
        EXPECT_LT(glm::distance(seat.localPosition(), pose), 0.05f) << lead;
        EXPECT_LT(glm::distance(Camera::main()->object().position(), seat.position()), 0.01f);
    }
    race().ShiftButtonPressed();
    stepSeconds(0.3f);
    EXPECT_LT(seat.localPosition().z, rig.defaultAheadTargetPos.z - 1);
}

TEST_F(CameraRigs, TheStartBlendCatchesAMovingCameraAndClearsUp)
{
    open();
    auto& lerper = createObject("lerper").add<CameraLerper>();
    lerper.m_Cam = createObject("start").add<Camera>();
    lerper.m_targetCam = player().object().addChild("chase", {0, 2, -5}).add<Camera>();
    lerper.m_targetCam->fieldOfView = 40;

    launch();
    stepSeconds(1.5f);
    EXPECT_FALSE(lerper.m_Cam->isEnabled());
    EXPECT_NEAR(lerper.newCam->fieldOfView, 50, 0.5f);
    // At 3.4 seconds the blend camera has nearly caught its target, which hangs on the player's
    // bike; by 3.6 it is removed and the lerper is off.
    stepSeconds(1.9f);
    EXPECT_LT(glm::distance(findObject("LerpCam")->position(), lerper.targetCamTransform->position()), 2);
    stepSeconds(0.2f);
    EXPECT_FALSE(findObject("LerpCam"));
    EXPECT_FALSE(lerper.isEnabled());
}

/// The path of this rig runs along x, a metre for each second of its clip.
class ChaseRig : public RaceTest {
protected:
    ChaseRig()
    {
        open();
        player().object().addChild("FollowPoint");
        build([this](SceneObject& root) {
            SceneObject& carriage = root.addChild("carriage");
            rig_ = root.add<RaceCamera>();
            rig_->cam = carriage.addChild("camera", {0, 0, -4}).add<Camera>();
            rig_->anim = carriage.add<Animator>();
            const auto slide = [](SceneObject& object, float time) { object.setLocalPosition({time, 0, 0}); };
            rig_->anim->addState({"path", {.length = 4, .pose = slide}});
            rig_->clipName = "path";
            rig_->minDistance = -10;
            rig_->maxDistance = 20;
            rig_->timeMid = 1;
            rig_->timeEnd = 4;
            rig_->speed = 20;
            rig_->fov = 50;
            rig_->shiftFOV = {.strength = 10, .time = 0.2f, .backTime = 0.3f};
            rig_->endSpeedFadeTime = 1;
            rig_->SetValues(player());

            pulses_ = root.add<RaceCameraTweens>();
            pulses_->followedCam = rig_;
            pulses_->cameraMove.tf = rig_->cam->object();
            pulses_->cameraRootRotation = {.tf = root, .overrideVals = true, .overrideAmplitude = 6};
            pulses_->GetPlayer(player());
        });
    }

    Ref<RaceCamera> rig_;
    Ref<RaceCameraTweens> pulses_;
};

TEST_F(ChaseRig, TheGapPicksThePlaceOnThePath)
{
    // Gaps from -10 to 0 map to clip times 0 to 1, and gaps from 0 to 20 to times 1 to 4. So -5
    // gives 0.5, 10 gives 1 + 3 * 10 / 20 = 2.5, and gaps outside the range stop at 0 and 4.
    for (const auto& [lead, time] :
         {std::pair(0.0f, 1.0f), {-5.0f, 0.5f}, {-50.0f, 0.0f}, {10.0f, 2.5f}, {50.0f, 4.0f}}) {
        opponent().object().setPosition(player().object().position() - Vec3(3, 0, lead));
        stepSeconds(1);
        EXPECT_NEAR(rig_->anim->object().localPosition().x, time, 0.01f) << lead;
    }
}

TEST_F(ChaseRig, AShiftPunchesTheLensAndPulsesOnceItIsOverAndOnlyTheFirstNitroPulses)
{
    launch();
    shift();
    // The lens goes from 50 towards 60 in 0.2 seconds, so it is close to the top here, while the
    // pulse has yet to begin.
    stepSeconds(0.15f);
    EXPECT_GT(rig_->cam->fieldOfView, 58);
    EXPECT_TRUE(pulses_->pointMove.vals.empty());
    stepSeconds(0.22f);
    EXPECT_GT(rig_->object().localEuler().y, 4);

    for (const bool on : {true, false, true}) {
        DragRaceController::NosButtonPressedEvent.raise(on);
        stepSeconds(0.5f);
    }
    // One pulse comes from the shift and one from the first nitro; switching it on a second time
    // adds none.
    ASSERT_EQ(pulses_->pointMove.vals.size(), 2u);
    EXPECT_LT(pulses_->pointMove.vals.back().factor, 0.5f) << "it came close on the first";
    EXPECT_FLOAT_EQ(rig_->cam->fieldOfView, 50);

    pulses_->pointMove.drawReadOut("point", 1, 1);
    EXPECT_THAT(ui::visibleTexts(), testing::Contains("Total:\n0.00"));
    stepFrames(2);
    EXPECT_THAT(ui::visibleTexts(), testing::Not(testing::Contains("point")));
}

TEST_F(ChaseRig, SurvivesAStoppedClockAndAPathWithoutLengthAndCoastsAtTheEnd)
{
    launch();
    stepSeconds(3);
    // Equal limits leave the gap no range to divide by, and a stopped clock gives frames of no
    // duration. Neither may upset the speed, which stays near 13.
    rig_->minDistance = rig_->maxDistance = pulses_->maxDistance = 0;
    Time::setScale(0);
    stepFrames(3);
    EXPECT_NEAR(rig_->moveSpeed, 13, 0.5f);

    Time::setScale(1);
    rig_->SpawnEndCamera();
    rig_->SpawnEndListener();
    const float z = findObject("EndingCamera")->position().z;
    stepSeconds(1.5f);
    // The camera slows evenly from 13 to 0 within one second, so it covers about 13 / 2 = 6.5 and
    // then stands still.
    EXPECT_NEAR(findObject("EndingCamera")->position().z - z, 6.5f, 0.5f);
    EXPECT_FALSE(findObject("EndingListener"));
    EXPECT_FALSE(rig_->IsActive());
    EXPECT_NEAR(rig_->currentProgress, 0.5f, 0.01f);
}

}  // namespace
}  // namespace pellion
