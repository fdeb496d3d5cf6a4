/*
 * Acts as an advertising service by showing local cards through the two views. Adverts don't raise
 * their results straight from `load` or from the closing of a view: they queue them with `report`,
 * and `onUpdate` delivers them in order. The adverts share the service's queue and its card
 * counter.
 */
#include "kits/advertising/house_ad_service.h"

namespace pellion {

class HouseAdService::HouseAdvert : public Advert {
public:
    HouseAdvert(HouseAdService& service, std::string unit) : service_(service), unit_(std::move(unit)) {}

    void load(const AdRequest&) override
    {
        // Whether the service has begun is checked on delivery, so `begin` may still follow `load`
        // before the next update. The bare `this` holds because `onUpdate` skips reports whose
        // advert is gone.
        service_->report(*this, [this] {
            if (!service_->begun_ || unit_.empty()) {
                failedToLoad.raise("No fill");
                return;
            }
            // Set before `arrived`, since a banner's `show` tests it. `loaded` comes last because
            // a listener may destroy the advert.
            isLoaded_ = true;
            arrived();
            loaded.raise();
        });
    }

    bool isLoaded() const override { return isLoaded_; }

protected:
    virtual void arrived() {}

    Ref<HouseAdService> service_;
    bool isLoaded_ = false;

private:
    std::string unit_;
};

/// Appears as soon as it has loaded, unless it was hidden before that.
class HouseAdService::Banner final : public HouseAdvert {
public:
    Banner(HouseAdService& service, std::string unit, BannerSize size, AdPosition position)
        : HouseAdvert(service, std::move(unit)), size_(size), position_(position)
    {
    }

    void show() override
    {
        // Remembered even when nothing can be shown yet; `arrived` then shows the banner once it
        // has loaded.
        wanted_ = true;
        if (isLoaded_ && service_ && service_->bannerView)
            service_->bannerView->show(*this, service_->nextCard(), size_, position_);
    }

    void hide() override
    {
        wanted_ = false;
        if (service_ && service_->bannerView)
            service_->bannerView->hide(*this);
    }

private:
    void arrived() override
    {
        if (wanted_)
            show();
    }

    BannerSize size_;
    AdPosition position_;
    bool wanted_ = true;
};

// Can be opened once: `spent_` is not reset, so loading again does not make it showable again.
class HouseAdService::FullScreenAdvert final : public HouseAdvert {
public:
    FullScreenAdvert(HouseAdService& service, std::string unit, bool rewarded)
        : HouseAdvert(service, std::move(unit)), rewarded_(rewarded)
    {
    }

    void show() override
    {
        // The view holds one advert at a time, so a second one fails while the first is open. It
        // is not spent by that and can be tried again later.
        if (!isLoaded_ || spent_ || service_->fullScreenView->isOpen()) {
            service_->report(*this, [this] { failedToShow.raise("The advert cannot be shown now"); });
            return;
        }
        spent_ = true;
        // The view keeps this callback and may outlast the advert, so it holds a reference that
        // can be tested instead of `this`.
        const auto onClosed = [self = Ref<FullScreenAdvert>(this)](bool watchedToTheEnd) {
            if (self)
                self->finish(watchedToTheEnd);
        };
        service_->fullScreenView->open({service_->nextCard(), rewarded_, service_->holdsGameBehindAds, onClosed});
        opening.raise();
    }

private:
    void finish(bool watchedToTheEnd)
    {
        // Queued ahead of `closed`, which fixes the order in which listeners hear of them.
        // `isLoaded_` stays true until the second report is delivered.
        if (rewarded_ && watchedToTheEnd)
            service_->report(*this, [this] { rewardEarned.raise("Reward", 1); });
        service_->report(*this, [this] {
            isLoaded_ = false;
            closed.raise();
        });
    }

    bool rewarded_;
    bool spent_ = false;
};

std::unique_ptr<Advert> HouseAdService::createBanner(const std::string& unit, BannerSize size, AdPosition position)
{
    return std::make_unique<Banner>(*this, unit, size, position);
}

std::unique_ptr<Advert> HouseAdService::createInterstitial(const std::string& unit)
{
    return std::make_unique<FullScreenAdvert>(*this, unit, false);
}

std::unique_ptr<Advert> HouseAdService::createRewarded(const std::string& unit)
{
    return std::make_unique<FullScreenAdvert>(*this, unit, true);
}

void HouseAdService::onUpdate()
{
    // The queue is emptied before delivery, so reports that listeners add wait for the next update
    // and do not disturb this loop. Each advert is tested just before its turn, as an earlier
    // listener may have destroyed it.
    for (const Report& due : std::exchange(reports_, {})) {
        if (due.advert)
            due.deliver();
    }
}

void HouseAdService::report(Advert& advert, std::function<void()> deliver)
{
    reports_.push_back({advert, std::move(deliver)});
}

const HouseCard& HouseAdService::nextCard()
{
    // Three cards come up as 0, 1, 2, 0 and so on. With no cards, the divisor of 1 avoids a
    // remainder by zero and `at` throws.
    return cards.at(cardsShown_++ % std::max<std::size_t>(cards.size(), 1));
}

}  // namespace pellion
