/*
 * Opens gift popups through the gift manager and checks when coins are paid and when the caller
 * gets its answer. The fixture gathers the answers in a list, so an empty list means that no
 * callback has run yet.
 */
#include "content/rewards/gift_popup.h"
#include "content/theme/builder.h"
#include "menus/widgets/global_gift_manager.h"
#include "support/services_test.h"

namespace pellion {
namespace {

class GiftPopupTest : public ServicesTest {
protected:
    GiftPopupTest()
    {
        addServices();
        build(addGiftPopup);
    }

    void open(int gift, bool random)
    {
        GlobalGiftManager::Instance()->initGiftSystemAndGiveGift(gift, random,
                                                                 [this](bool claimed) { answers_.push_back(claimed); });
        stepFrames(70);
    }

    int coinsGained() const { return gameState().getCurrentCoins() - coinsAtFirst_; }

    std::vector<bool> answers_;
    // Read before any gift is opened, so coinsGained counts only what the gifts paid.
    const int coinsAtFirst_ = gameState().getCurrentCoins();
};

TEST_F(GiftPopupTest, AClaimedGiftPaysAtOnceAndAnswersAfterItsCountdown)
{
    open(2, false);
    tap("giftClaimButton");
    EXPECT_EQ(coinsGained(), 500);
    EXPECT_THAT(events_, testing::Contains(testing::HasSubstr("QV_RW_LS_Winnings")));
    // The coins are there at once, but the answer comes between 170 and 190 frames after the
    // claim.
    stepFrames(170);
    EXPECT_TRUE(answers_.empty());
    stepFrames(20);
    EXPECT_THAT(answers_, testing::ElementsAre(true));
    EXPECT_FALSE(ui::isShown("giftPopup"));
}

TEST_F(GiftPopupTest, AClosedGiftPaysNothingAndAnswersAtOnce)
{
    open(2, false);
    tap("giftCloseButton");
    EXPECT_EQ(coinsGained(), 0);
    EXPECT_THAT(answers_, testing::ElementsAre(false));
}

TEST_F(GiftPopupTest, AGiftOpenedDuringTheLastOnesCountdownWaitsForItsOwnAnswer)
{
    open(2, false);
    tap("giftClaimButton");
    open(2, false);
    // Far beyond the first gift's countdown, yet neither gift has answered: the second one took
    // over the popup and has not been claimed.
    stepFrames(200);
    EXPECT_TRUE(answers_.empty());
    EXPECT_FALSE(ui::isShown("coinsGift"));
    tap("giftClaimButton");
    EXPECT_EQ(coinsGained(), 1000);
}

}  // namespace
}  // namespace pellion
