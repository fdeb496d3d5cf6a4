/*
 * Fills the ladder's cards, unlocks those within reach and records the chosen opponent for the
 * race. Setup runs once, at the start; later enablings only refresh the locks, the scroll and the
 * choice from the saved progress. A click and an automatic choice take the same path, through
 * LadderModeButtonClicked to SelectRider, which writes the global progress and then tells the
 * listeners.
 */
#include "dragrace/ladder/ladder_mode_selection.h"

#include "core/global_game_manager.h"
#include "engine/storage/fields.h"
#include "engine/tween/designer_tween.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"

namespace pellion {
namespace {

constexpr int lastUnscrolledRung = 4;
constexpr float scrollDelay = 1;  // seconds
constexpr float scrollTime = 0.5f;

}  // namespace

void EnvSettings::fields(Fields& field)
{
    field("selectedEnv", selectedEnv, CurrentStageype::SNOW);
    field("modeType", modeType);
}

void useOpponentsMood()
{
    const auto level = std::make_shared<LevelDetails>();
    level->modeType = globalProgress().dragRaceData.dragRaceMode;
    game().levelDetails = level;
}

void LadderModeUIButton::SetRiderDetails(const RiderDetails& details, ui::Sprite riderImageSprite)
{
    riderName->text = details.name;
    riderTopSpeed->text = details.topSpeed + "KM/H";
    riderImage->sprite = std::move(riderImageSprite);
}

void LadderModeUIButton::unlock()
{
    object().get<ui::Button>()->usable = true;
    lockImage->hide();
}

void LadderModeSelection::onEnable()
{
    beatedOpponents = globalProgress().dragRaceData.totalBeatedOppoents;
    // Before the setup the buttons have not been measured or wired, so a refresh has to wait for
    // it.
    if (initialized)
        RefreshUI();
}

void LadderModeSelection::InitializeLadderMode()
{
    // Running this twice would add a second click handler to the buttons, and one click would then
    // select twice.
    if (std::exchange(initialized, true))
        return;
    buttonWidth = ui::sizeOf(ladderModeButtons.at(0)->object()).x;
    // Taken before any scrolling, as UpdateScroll measures from this place.
    unscrolledX_ = content->localPosition().x;

    for (int i = 0; i < std::ssize(ladderModeButtons); ++i) {
        LadderModeUIButton& card = *ladderModeButtons[i];
        card.SetRiderDetails(riderDetails.at(i), riderSprites.at(i));
        card.object().get<ui::Button>()->onClick.add(*this, [this, i] { LadderModeButtonClicked(i); });
    }
    unlockButtons();
    LadderModeButtonClicked(beatedOpponents);
    callAfter("UpdateScroll", scrollDelay, [this] { UpdateScroll(); });
}

void LadderModeSelection::RefreshUI()
{
    beatedOpponents = globalProgress().dragRaceData.totalBeatedOppoents;
    unlockButtons();
    UpdateScroll();
    LadderModeButtonClicked(beatedOpponents);
}

void LadderModeSelection::unlockButtons()
{
    // The beaten opponents and the next one open: with 2 beaten, cards 0, 1 and 2. The second test
    // stops at the last card once the whole ladder is beaten.
    for (int i = 0; i <= beatedOpponents && i < std::ssize(ladderModeButtons); ++i)
        ladderModeButtons[i]->unlock();
}

void LadderModeSelection::UpdateScroll()
{
    if (beatedOpponents <= lastUnscrolledRung)
        return;
    Vec3 place = content->localPosition();
    // Measured from the unscrolled place and not the present one, so repeated calls do not add up.
    // With 6 beaten, the content goes 5 button widths to the left.
    place.x = unscrolledX_ - buttonWidth * static_cast<float>(beatedOpponents - 1);
    tweenLocalPosition(*content, place, scrollTime);
}

void LadderModeSelection::LadderModeButtonClicked(int buttonNumer)
{
    // All highlights are rewound first, so that the one SelectRider restarts is the only one left
    // showing.
    for (const auto& card : ladderModeButtons) {
        if (const auto highlight = card->object().get<DesignerTween>())
            highlight->rewind();
    }
    SelectRider(buttonNumer);
}

void LadderModeSelection::SelectRider(int index)
{
    // With the whole ladder beaten, the count passed in is one past the last rung; the clamp then
    // selects the last opponent.
    index = clamp(index, 0, DragRaceData::ladderSize - 1);
    if (const auto highlight = ladderModeButtons.at(index)->object().get<DesignerTween>())
        highlight->restart();

    const EnvSettings& venue = envAndTimeOfDayList.at(index);
    globalProgress().selectedOpponentBikeIndex = index;
    globalProgress().SetOpponentDetails(riderDetails.at(index), venue.modeType, venue.selectedEnv);
    globalProgress().dragRaceData.selectedOpponentIndex = index;
    // Raised last, so that listeners find the opponent and the venue already stored.
    riderSelected.raise(index);
}

}  // namespace pellion
