/*
 * Chooses the live shot among the enabled ones and eases the real camera toward it. Shots enter
 * and leave a shared list as they are enabled and disabled. Each late update the director picks
 * one, has it pose its own object, then blends from the view stored when that shot took over. With
 * no shot running, the camera stays as it is.
 */
#include "kits/virtual_camera/virtual_camera.h"

#include "engine/render/camera.h"

namespace pellion {

Ref<VirtualCamera> VirtualCamera::live()
{
    VirtualCamera* best = nullptr;
    for (VirtualCamera* shot : running_) {
        // The list is in order of enabling, so >= lets the later of two equals win.
        if (!best || shot->priority >= best->priority)
            best = shot;
    }
    return best;
}

void VirtualCamera::track(bool isFirstFrame)
{
    if (follow)
        object().setPosition(follow->position());
    if (!lookAt)
        return;

    const Vec3 sight = lookAt->position() + lookAtOffset - object().position();
    // With a damping of 0.2 s, a 0.02 s frame closes 1 - exp(-0.1), about 9.5%, of the gap.
    const float share = isFirstFrame || aimDamping <= 0 ? 1 : 1 - std::exp(-Time::delta() / aimDamping);
    // Blending the line of sight, and not the rotation, keeps the horizon level.
    object().setRotation(lookRotation(lerp(object().forward(), normalized(sight), share)));
}

void VirtualCamera::onEnable()
{
    running_.push_back(this);
}

void VirtualCamera::onDisable()
{
    std::erase(running_, this);
}

void CameraDirector::onLateUpdate()
{
    const auto live = VirtualCamera::live();
    if (!live)
        return;
    Camera& camera = *object().get<Camera>();

    const bool isNewShot = live != shot_;
    if (isNewShot) {
        // Starting from the camera's present view lets a new shot interrupt a blend without a
        // jump.
        blendStart_ = {object().position(), object().rotation(), camera.fieldOfView};
        // With no shot before it, a shot starts at its full blend time and so cuts in.
        shotAge_ = shot_ ? 0 : live->blendTime;
        shot_ = live;
    }
    live->track(isNewShot);
    shotAge_ += Time::delta();

    // The comparison also keeps a blend time of 0 away from the division.
    const float share = shotAge_ >= live->blendTime ? 1 : smoothStep(0, 1, shotAge_ / live->blendTime);
    object().setPosition(lerp(blendStart_.position, live->object().position(), share));
    object().setRotation(slerp(blendStart_.rotation, live->object().rotation(), share));
    camera.fieldOfView = lerp(blendStart_.fieldOfView, live->fieldOfView, share);
}

}  // namespace pellion
