/*
 * Moves a section's icon about the map and shows whether the section is locked or won.
 * SetController() has to come first, as the key, name and place are read from the controller.
 * RefreshIcon() brings the icon in and calls introduce() on arrival, while the other moves reuse
 * the same staggered tween and leave the lock and defeat marks alone.
 */
#include "menus/panel/sections/section_icon.h"

#include "core/catalogues/section_factory.h"
#include "engine/base/number_text.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/widget_tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menus/panel/levels/arena_levels.h"

namespace pellion {
namespace {

constexpr float moveTime = 0.5f;  // seconds
constexpr float offMap = 2000;    // units from an icon's place
constexpr Vec3 spot{300, 650, 0};
constexpr Vec3 scaleAtSpot{0.7f, 0.7f, 1};

}  // namespace

// A key that isn't a number counts as section 0.
int SectionIcon::sectionNumber() const
{
    return parseInt(controller->getKey()).value_or(0);
}

/// The icons move one after another, by their numbers.
Tween& SectionIcon::inTurn(Tween& tween) const
{
    return tween.ease(Ease::InOutSine).delay(static_cast<float>(sectionNumber()) / 3);
}

Tween& SectionIcon::moveTo(Vec3 place)
{
    return inTurn(tweenLocalPosition(object(), place, moveTime));
}

void SectionIcon::RefreshIcon()
{
    showPictureIfFound(*mainThumb, "SectionSprites/criminal_" + controller->getKey());
    const Vec3 place = controller->getIconPosition();
    // Even sections drop in from 2000 units above and odd ones rise from below. Section 3 waits 3
    // / 3 = 1 second and arrives half a second later.
    object().setLocalPosition(place + Vec3(0, sectionNumber() % 2 == 0 ? offMap : -offMap, 0));
    moveTo(place).onComplete(*this, [this] { introduce(); });
}

void SectionIcon::introduce()
{
    tweenText(*titleText, controller->getName(), 0.5f).delay(0.5f);
    PreRefresh();
}

void SectionIcon::PreRefresh()
{
    const bool isUnlocked = SectionFactory::isUnlocked(controller->getKey());
    lockedSprite->setActive(!isUnlocked);
    if (!isUnlocked)
        return;
    // The field is shared by the icons, so the last unlocked one to get here wins. After
    // RefreshIcon() that is the highest number, because it arrives last.
    lastUnlockedBoss = controller;
    if (SectionFactory::isWon(controller->getKey()))
        DefeatedImage->show();
}

void SectionIcon::MoveOut(bool isRight)
{
    moveTo(controller->getIconPosition() + Vec3(isRight ? offMap : -offMap, 0, 0));
}

void SectionIcon::MoveToSpot()
{
    nonSelected->hide();
    moveTo(spot);
    inTurn(tweenScale(object(), scaleAtSpot, moveTime));
}

void SectionIcon::MoveIn()
{
    nonSelected->show();
    object().setLocalPosition(controller->getIconPosition() - Vec3(offMap, 0, 0));
    moveTo(controller->getIconPosition());
}

}  // namespace pellion
