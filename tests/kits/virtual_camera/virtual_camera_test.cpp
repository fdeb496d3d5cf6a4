/*
 * Checks that a camera under a director blends to a better shot, follows it and cuts back.
 */
#include "kits/virtual_camera/virtual_camera.h"

#include "engine/render/camera.h"
#include "support/world_test.h"

namespace pellion {
namespace {

using VirtualCameras = WorldTest;

TEST_F(VirtualCameras, TheDirectorBlendsToAHigherShotFollowsItAndCutsBack)
{
    SceneObject& eye = createObject("eye");
    const auto& camera = eye.add<Camera>();
    eye.add<CameraDirector>();
    createObject("wide").add<VirtualCamera>().fieldOfView = 70;
    stepFrames();

    SceneObject& seat = createObject("seat");
    seat.setPosition({10, 0, 0});
    auto& close = createObject("close").add<VirtualCamera>();
    close.fieldOfView = 30;
    close.blendTime = 1;
    close.follow = seat;
    close.lookAt = createObject("subject");
    createObject("spare").add<VirtualCamera>().priority = -1;
    // Half of the one-second blend: the field of view is midway from 70 to 30, and x midway from 0
    // to 10.
    stepSeconds(0.5f);
    EXPECT_NEAR(camera.fieldOfView, 50, 0.1f);
    EXPECT_NEAR(eye.position().x, 5, 0.1f);

    seat.setPosition({20, 0, 0});
    // At 1.1 seconds the blend is over, so the eye sits on the moved seat.
    stepSeconds(0.6f);
    EXPECT_FLOAT_EQ(eye.position().x, 20);
    EXPECT_NEAR(eye.forward().x, -1, 1e-4);

    close.object().hide();
    stepFrames();
    EXPECT_EQ(camera.fieldOfView, 70);
}

}  // namespace
}  // namespace pellion
