/*
 * Keeps one car of a set on show and holds the choice in PlayerCarHolder::Id, a static that
 * outlasts this behaviour. Each change of car goes through Load, which swaps the copy, stores the
 * index, fills in the figures and then brings the two arrow buttons up to date.
 */
#include "devtools/prototypes/car_selector.h"

#include "dragrace/racers/car_info.h"
#include "engine/base/number_text.h"
#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/world.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"

namespace pellion {

void CarSelector::onStart()
{
    // Also puts the stored choice back to the first car, whatever it was before.
    Load(0);
}

void CarSelector::onUpdate()
{
    if (input::backPressed())
        world().requestQuit();
}

void CarSelector::Load(int index)
{
    // NextCar and PreviousCar step without looking, so the range is checked here: with three cars,
    // index 3 is refused and Id stays 2.
    if (index >= 0 && index < carSet->childCount()) {
        if (car)
            car->destroy();
        // Copies the template that the child was made from, not the child itself.
        car = instantiate(carSet->child(index).origin());
        car->setPosition(carPosition->position());
        // Has to be stored before CheckButtons runs, which reads it.
        PlayerCarHolder::Id = index;
        showFigures(*car->get<CarInfo>());
    }
    CheckButtons();
}

void CarSelector::showFigures(const CarInfo& info)
{
    NameText->text = info.Name;
    MaxSpeedText->text = toText(info.MaxSpeed);
    AccelerationText->text = toText(info.Acceleration);
    GearRetentionText->text = toText(info.GearSpeedRetention);
    PowerText->text = toText(info.Power);
    NitroPowerText->text = toText(info.NitroPower);
    MassText->text = toText(info.Mass);
    BrakingText->text = toText(info.Braking);
}

void CarSelector::CheckButtons()
{
    previousCar->object().setActive(PlayerCarHolder::Id > 0);
    // With three cars, Id 2 hides this button, since 2 < 2 is false. An empty set hides it too.
    nextCar->object().setActive(PlayerCarHolder::Id < carSet->childCount() - 1);
}

void CarSelector::StartRace()
{
    scenes().load(raceScene);
}

void CarSelector::LowS()
{
    setQuality(Quality::Low);
}

void CarSelector::NormS()
{
    setQuality(Quality::High);
}

void CarSelector::HighS()
{
    setQuality(Quality::High);
}

}  // namespace pellion
