/*
 * These behaviours capture a starting state in an early hook and write it back later: two restore
 * the local pose when disabled, the third a colour when ResetColor is called.
 */
#include "core/behaviours/restorers.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace pellion {

void MoveToStartingPostionOnDisable::onCreate()
{
    startingPosition = object().localPosition();
    startingRotation = object().localRotation();
}

void MoveToStartingPostionOnDisable::onDisable()
{
    object().setLocalPosition(startingPosition);
    if (!isRect) {
        object().setLocalRotation(startingRotation);
    }
}

void ResetToStartingTransformOnDisable::onStart()
{
    startingPOsition = object().localPosition();
    startingRotation = object().localRotation();
}

void ResetToStartingTransformOnDisable::onDisable()
{
    // If the object is disabled before onStart has run, there is no pose to restore and it stays
    // where it is.
    if (startingPOsition) {
        object().setLocalPosition(*startingPOsition);
        object().setLocalRotation(startingRotation);
    }
}

void ResetColorObject::onStart()
{
    graphic_ = object().get<ui::Text>();
    if (!graphic_) {
        graphic_ = object().get<ui::Image>();
    }
    // With neither a text nor an image, graphic_ stays null and ResetColor does nothing.
    if (graphic_) {
        startingColor = graphic_->color;
    }
}

void ResetColorObject::ResetColor()
{
    if (graphic_) {
        graphic_->color = startingColor;
    }
}

}  // namespace pellion
