/*
 * Runs the two views that show house cards. The full-screen view counts time from `open`, closes
 * itself when `duration` is over and reports through `onClosed` whether it ran to the end. The
 * banner view keeps the latest banner and decides in each late update whether it is visible,
 * transparent or gone.
 */
#include "kits/advertising/house_ad_views.h"

#include "engine/audio/audio.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"

#include <fmt/core.h>

namespace pellion {
namespace {

Vec2 canvasUnits(BannerSize size)
{
    if (size == BannerSize::MediumRectangle)
        return {300, 250};
    return {size == BannerSize::Standard ? 320 : 420, 50};
}

}  // namespace

// Call this only while the view is closed. A second call would replace the first `onClosed` and
// save the view's own pause as the earlier state of the sound.
void FullScreenAdView::open(Showing showing)
{
    showing_ = std::move(showing);
    elapsed_ = 0;
    picture->sprite = showing_.card.picture;
    // Done before the object appears, so that the last showing's countdown is not seen.
    refresh();
    object().show();
    soundWasPaused_ = std::exchange(audio().listenerPaused, true);
    if (showing_.holdsGame)
        world().holdFor(*this);
}

void FullScreenAdView::close()
{
    // Makes a repeated call harmless: `onClosed` runs once for each showing.
    if (!isOpen())
        return;
    object().hide();
    audio().listenerPaused = soundWasPaused_;
    // Closing after 3 of 5 seconds passes false. The view is already hidden and the sound restored
    // when the callback runs.
    showing_.onClosed(elapsed_ >= duration);
}

void FullScreenAdView::onUpdate()
{
    elapsed_ += Time::step;
    refresh();
    if (elapsed_ >= duration)
        close();
}

void FullScreenAdView::refresh()
{
    progress->fillAmount = clamp01(elapsed_ / duration);
    // Rounded up, so 0.8 seconds left still reads 1, and 0 comes only when the time is over.
    const int secondsLeft = static_cast<int>(std::ceil(duration - elapsed_));
    countdown->text = fmt::format("{} IN {}", showing_.rewarded ? "REWARD" : "BACK TO THE GAME", secondsLeft);
}

void BannerAdView::show(const Advert& banner, const HouseCard& card, BannerSize size, AdPosition position)
{
    banner_ = banner;
    picture->sprite = card.picture;
    slogan->text = card.slogan;
    picture->object().setActive(size == BannerSize::MediumRectangle);
    slogan->object().setActive(size != BannerSize::MediumRectangle);
    const Vec2 corner = position == AdPosition::Top ? ui::anchor::top : ui::anchor::bottomRight;
    ui::rectOf(object()).place(corner, {}, canvasUnits(size));
    group->opacity = 0;  // until the controls under it have been looked at
    object().show();
}

void BannerAdView::hide(const Advert& banner)
{
    // A banner that has since been replaced must not take down its successor.
    if (banner_.get() == &banner)
        banner_ = nullptr;
}

void BannerAdView::onLateUpdate()
{
    // `hide` only clears `banner_`; the object itself goes here, as it also does once the advert
    // has been destroyed.
    if (banner_)
        group->opacity = wouldCoverAControl() ? 0 : 1;
    else
        object().hide();
}

bool BannerAdView::wouldCoverAControl() const
{
    const ui::Box mine = ui::screenBox(object());
    const Vec2 screen = ui::canvasSize() * ui::scaleFactor();
    for (const auto& control : findComponents<ui::Control>()) {
        const ui::Box box = ui::screenBox(control->object());
        // A control larger than half the screen is ignored, or it would keep the banner
        // transparent for as long as it exists. On 1920 by 1080, one of 1200 by 900 is past the
        // half.
        const bool isTouchSurface = box.size().x * box.size().y > screen.x * screen.y / 2;
        if (!isTouchSurface && !box.overlap(mine).empty())
            return true;
    }
    return false;
}

}  // namespace pellion
