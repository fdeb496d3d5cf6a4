/*
 * Adds short pulses to the rest pose of the follow point, the camera and the root. The player's
 * spawn gives the gearbox, the rest values and the setters; until then onUpdate() does nothing.
 * Afterwards a gear change or the first nitro starts one pulse on all three offsets, and each
 * frame writes rest value plus sum, so the rig comes back to rest once the pulses have faded.
 */
#include "dragrace/cameras/race_camera_tweens.h"

#include "core/helpers/object_extensions.h"
#include "devtools/gui_grid.h"
#include "dragrace/cameras/race_camera.h"
#include "dragrace/racers/car_controller_player.h"
#include "dragrace/racers/gearbox.h"
#include "dragrace/show/enable_bike_nitro_drag_race.h"
#include "engine/base/number_text.h"
#include "engine/tween/tween.h"

namespace pellion {

float RaceCameraTweens::TweenData::total() const
{
    float sum = 0;
    for (const ValPair& pulse : vals)
        sum += pulse.val;
    return sum * amplitude;
}

// Takes two rows more than there are pulses: with two pulses and startRow 3, the name is in row 3,
// the pulses in 4 and 5, the total in 6.
void RaceCameraTweens::TweenData::drawReadOut(const std::string& name, int column, int startRow) const
{
    int row = startRow;
    GUIGrid::Box(column, row++, name);
    for (const ValPair& pulse : vals)
        GUIGrid::Box(column, row++, toFixed(pulse.val * amplitude, 2));
    GUIGrid::Box(column, row, "Total:\n" + toFixed(total(), 2));
}

void RaceCameraTweens::onEnable()
{
    whileEnabled(CarControllerPlayer::DragRacePlayerSpawnedEvent,
                 [this](CarControllerPlayer& bike) { GetPlayer(bike); });
}

void RaceCameraTweens::GetPlayer(CarControllerPlayer& player)
{
    if (!car && followedCam)
        car = player.gearbox;
    if (!car)
        return;
    if (!pointMove.tf)
        pointMove.tf = car->object().findChild("FollowPoint");

    // The setters write rest value plus offset and never add to the current position, so no error
    // builds up. The rest value is read here, before any pulse has moved the object.
    prepare(pointMove, pointMove.tf->localPosition().z, [this](float offset) {
        TransformExtensions::SetLocalPositionZ(*pointMove.tf, pointMove.initialVal + offset);
    });
    prepare(cameraMove, cameraMove.tf->localPosition().z, [this](float offset) {
        lastDistanceVal = lerp(lastDistanceVal, distanceFactor(), Time::delta() * shiftSpeed);
        TransformExtensions::SetLocalPositionZ(*cameraMove.tf, cameraMove.initialVal + lastDistanceVal * offset);
    });
    prepare(cameraRootRotation, cameraRootRotation.tf->localEuler().y, [this](float offset) {
        TransformExtensions::SetLocalEulerY(*cameraRootRotation.tf, cameraRootRotation.initialVal + offset);
    });

    const auto regain = [this](float progress) { closeShiftFactor = closeShiftFactorRegainCurve.evaluate(progress); };
    // Kept and paused: StartAnim() restarts it after every pulse, and until the first one
    // closeShiftFactor stays at its full starting value.
    closeFactorRegainTween = tweenValue(*this, 0, 1, closeShiftFactorRegainTime, regain).keep();
    closeFactorRegainTween->pause();
}

void RaceCameraTweens::prepare(TweenData& offset, float startValue, std::function<void(float)> setter) const
{
    offset.initialVal = startValue;
    offset.setter = std::move(setter);
    offset.amplitude = offset.overrideVals ? offset.overrideAmplitude : shiftAmplitude;
}

float RaceCameraTweens::distanceFactor() const
{
    // With maxDistance 10, a camera 5 m behind the follow point reads the curve at 0.25. Without a
    // range, it counts as level.
    const float ahead = cameraMove.tf->position().z - followedCam->followPoint->position().z;
    return distanceCurve.evaluate(maxDistance > 0 ? inverseLerp(-maxDistance, maxDistance, ahead) : 0.5f);
}

void RaceCameraTweens::onUpdate()
{
    if (!car || !closeFactorRegainTween)
        return;
    // Takes the gear at the moment the camera becomes active, so that earlier changes cause no
    // jolt.
    if (!startedAcceptingGears && followedCam->IsActive()) {
        startedAcceptingGears = true;
        lastGear = car->currentTransfer;
    }
    // lastGear is left alone while the shift status is set, so the change is not lost and the jolt
    // comes when the status clears.
    if (startedAcceptingGears && car->currentTransfer != lastGear && !car->GetCurrentShiftStatus()) {
        StartAnim(closeShiftFactor);
        lastGear = car->currentTransfer;
    }
    if (!nitroUsed && car->object().getInChildren<EnableBikeNitroDragRace>()->NitroOn()) {
        StartAnim(closeShiftFactor * nitroFactor);
        nitroUsed = true;
    }
    for (const TweenData* offset : {&pointMove, &cameraMove, &cameraRootRotation})
        offset->setter(offset->total());
}

void RaceCameraTweens::StartAnim(float factor)
{
    for (TweenData* offset : {&pointMove, &cameraMove, &cameraRootRotation}) {
        offset->vals.push_back({.factor = factor});
        // Holds an index, not a reference, because a later push_back() may move the pulses in
        // memory. Finished pulses stay in the list, since removing one would shift the indices of
        // those still running.
        const auto swell = [offset, index = offset->vals.size() - 1](float progress) {
            ValPair& pulse = offset->vals.at(index);
            pulse.val = pulse.factor * progress;
        };
        tweenValue(*this, 0, 1, shiftTime, swell).ease(shiftCurve).late();
    }
    closeFactorRegainTween->restart();
}

}  // namespace pellion
