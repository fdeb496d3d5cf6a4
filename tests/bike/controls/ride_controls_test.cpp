/*
 * Checks the on-screen ride buttons, the settings panel that rearranges them, the nitro tank and
 * the sensitivity sliders. The fixture builds a HUD with controls and a panel, and tests act
 * through the real widgets, injected keys and the pickup event. Settings live in the shared
 * progress: a test writes them before startRide, or changes them later through the panel, and
 * reads the outcome from the button layout and the shared input settings.
 */
#include "bike/controls/sensitivity_sliders.h"
#include "content/bike/ride_controls.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/text.h"

#include "bike/controls/handle_nos.h"
#include "content/bike/controller_settings_panel.h"
#include "engine/input/events.h"
#include "kits/highway_vehicle/mobile_buttons.h"
#include "kits/highway_vehicle/vehicle_input_settings.h"
#include "riding/pickups/road_pickup.h"
#include "support/game_test.h"

#include <map>

namespace pellion {
namespace {

class RideControlsTest : public GameTest {
protected:
    void startRide()
    {
        root_ = build([this](SceneObject& root) {
            const auto hud = ui::Builder(root).canvas("hud");
            controls_ = addRideControls(hud);
            panel_ = addControllerSettingsPanel(hud);
        });
        stepFrames();
    }

    void openSettings()
    {
        // Tests that work the panel's widgets call this after startRide, since the panel exists
        // only once the ride is built.
        panel_->show();
        stepFrames();
    }

    template <class T>
    T& widget(std::string_view name) const
    {
        // The name must exist under the root and carry a T, because the result is dereferenced at
        // once.
        return *root_->descendant(name).get<T>();
    }

    /// The four places from left to right: Left, Right, Brake, Gas, "." for none and "!" for two at once.
    std::string layout() const
    {
        const std::map<char, std::string> buttons{
            {'L', "leftButton"}, {'R', "rightButton"}, {'B', "brakeButton"}, {'G', "gasButton"}};
        std::string places = "....";
        for (const auto& [letter, name] : buttons) {
            const float across = widget<ui::Rect>(name).anchorMin.x;
            // The index is the number of limits that the button's left anchor has passed: an
            // anchor at 0.6 passes two of them and lands in the third place.
            char& place = places.at((across > 0.15f) + (across > 0.5f) + (across > 0.85f));
            // Hidden buttons keep an anchor too, so only active ones may claim a place.
            if (root_->descendant(name).isActive())
                place = place == '.' ? letter : '!';
        }
        return places;
    }

    void holdNitro(bool down, float seconds)
    {
        // The key stays in this state after the call returns, until another event changes it. A
        // test can therefore go on boosting through later steps.
        input::inject(input::KeyEvent{"N", down});
        stepSeconds(seconds);
    }

    void pickUp(PickupToCollect type)
    {
        auto& pickup = createObject("pickup").add<RoadPickup>();
        pickup.type = type;
        // Raising the event directly stands in for riding through the pickup, so no collision is
        // needed.
        RoadPickup::OnPickupTriggerEvent.raise(pickup);
    }

    float nitroLeft() const { return controls_.nitro->nosFillImage->fillAmount; }
    bool isBoosting() const { return MobileButtons::shown->nitroButton->isHeld(); }

    // This is a reference into the progress, so assigning to it changes what the next startRide
    // reads.
    ControllerSettings& stored_ = progress().controllerSettings;
    const VehicleInputSettings& input_ = VehicleInputSettings::instance();
    Ref<SceneObject> root_;
    Ref<SceneObject> panel_;
    RideControls controls_;
};

TEST_F(RideControlsTest, ARideStartsWithTheButtonsWhereTheSettingsPutThem)
{
    using enum Steering;
    using enum THROTTLE;
    // With automatic throttle the gas button goes away and, when the controls are not inverted and
    // steering is by buttons, the brake moves to the far right: "LRBG" becomes "LR.B". Inverting
    // swaps the sides of steering and pedals.
    const std::tuple<Steering, THROTTLE, bool, const char*> cases[] = {
        {BUTTONS, MANUAL, false, "LRBG"}, {BUTTONS, AUTO, false, "LR.B"}, {BUTTONS, MANUAL, true, "BGLR"},
        {BUTTONS, AUTO, true, "B.LR"},    {TILT, MANUAL, false, "B..G"},  {TILT, AUTO, false, "B..."},
        {TILT, MANUAL, true, "..GB"},     {TILT, AUTO, true, "...B"},
    };
    for (const auto& [steering, throttle, inverted, expected] : cases) {
        // Fields not named here return to their defaults, so nothing is left over from the case
        // before.
        stored_ = {.steering = steering, .throttle = throttle, .invertControls = inverted};
        startRide();
        EXPECT_EQ(layout(), expected);
        EXPECT_EQ(input_.steersByTilt(), steering == TILT);
        // The old ride has to go before the next one is built, so that two sets of controls are
        // not alive at once.
        root_->destroy();
    }
}

TEST_F(RideControlsTest, ARideStartsWithTheSavedGearButtonsAndSensitivity)
{
    stored_ = {.controlType = CONTROLLERTYPE::TYPE2, .sensitivity = 300};
    startRide();
    EXPECT_TRUE(controls_.shiftUpButton->isRunning());
    EXPECT_EQ(input_.buttonSensitivity, 300);
    EXPECT_EQ(input_.gyroSensitivity, 13);
}

TEST_F(RideControlsTest, NoRunOfChangesPutsTwoButtonsInOnePlace)
{
    stored_.invertControls = true;
    startRide();
    openSettings();
    EXPECT_EQ(layout(), "B.LR");

    // Every run of five changes among the four settings that move buttons.
    for (int run = 0; run < 1024; ++run) {
        // The run number is read as five base-four digits, lowest first, which gives 4 to the
        // fifth or 1024 runs. Run 6 has the digits 2, 1, 0, 0, 0: it toggles the inversion, then
        // the throttle, then the steering three times. The ride is not rebuilt between runs, so
        // each starts from the settings that the last one left.
        for (int digits = run, change = 0; change < 5; ++change, digits /= 4) {
            if (digits % 4 < 2) {
                auto& choice = widget<ui::Dropdown>(digits % 4 == 0 ? "steeringDD" : "throttleDD");
                choice.setValue(1 - choice.value());
            } else {
                auto& toggle = widget<ui::Toggle>(digits % 4 == 2 ? "invertControlsToggle" : "detachBrakesToggle");
                // A usable toggle is flipped, while an unusable one is set to the value it already
                // has, as a player could not change it.
                toggle.setOn(toggle.isOn() != toggle.usable);
            }
            ASSERT_EQ(layout().find('!'), std::string::npos) << "run " << run << ", change " << change;
        }
    }
}

TEST_F(RideControlsTest, ChoosingTiltDetachesTheBrakeAndResetUndoesEverything)
{
    startRide();
    openSettings();
    widget<ui::Dropdown>("steeringDD").setValue(1);
    widget<ui::Dropdown>("controllerType").setValue(1);
    widget<ui::Slider>("sensitivitySlider").setValue(100);
    // Nobody touched the brake toggle: choosing tilt alone has set it.
    EXPECT_TRUE(stored_.detachBrakes);
    EXPECT_EQ(layout(), "B...");
    EXPECT_EQ(input_.gyroSensitivity, 1);

    widget<ui::Button>("ResetToDefaultsButtons").onClick.raise();
    // Before the reset there was no gas button. It is back now, so the reset also leaves the
    // throttle on manual.
    EXPECT_EQ(layout(), "LRBG");
    EXPECT_FALSE(stored_.detachBrakes);
    EXPECT_FALSE(controls_.shiftUpButton->isRunning());
    EXPECT_EQ(input_.gyroSensitivity, 2.5f);
}

TEST_F(RideControlsTest, NitroPausesWhenLetGoAndEndsWhenEmpty)
{
    startRide();
    // A full tank lasts ten seconds, so five seconds of use leave half, and the three seconds with
    // the key up cost nothing.
    holdNitro(true, 5);
    holdNitro(false, 3);
    EXPECT_NEAR(nitroLeft(), 0.5f, 0.02f);

    // Only five seconds are left, so the tank runs dry while the key is still down. The boost must
    // stop by itself, and only a nitro pickup, not coins, brings the button back.
    holdNitro(true, 10);
    EXPECT_FALSE(isBoosting());
    pickUp(PickupToCollect::COINS);
    EXPECT_FALSE(controls_.nitro->nosButton->isRunning());
    pickUp(PickupToCollect::NOS);
    EXPECT_TRUE(controls_.nitro->nosButton->isRunning());
}

TEST_F(RideControlsTest, ARefillDuringABoostHoldsAndIsUsedUpInItsTurn)
{
    startRide();
    holdNitro(true, 8);
    // Eight seconds leave 0.2 in the tank. The pickup fills it to 1 without breaking the boost,
    // and three more seconds bring it to 0.7.
    pickUp(PickupToCollect::NOS);
    stepSeconds(3);
    EXPECT_NEAR(nitroLeft(), 0.7f, 0.02f);
    EXPECT_TRUE(isBoosting());
    // The remaining 0.7 lasts seven seconds, so eight are enough to empty it.
    stepSeconds(8);
    EXPECT_FALSE(isBoosting());
}

TEST_F(RideControlsTest, TheSensitivitySlidersTuneTheInputAndSayWhatTheyChose)
{
    auto& settings = VehicleInputSettings::instance();
    struct Case {
        const char* name;
        std::function<void(SceneObject&, Ref<ui::Text>)> place;
        // A pointer to a member lets one loop check a different setting in each case.
        float VehicleInputSettings::*tuned;
        std::string text;
    };
    const std::vector<Case> cases{
        {"buttons", [](SceneObject& o, Ref<ui::Text> t) { o.add<ChangeButtonSensitivity>().currentValueText = t; },
         &VehicleInputSettings::buttonSensitivity, "sensitivity0.75"},
        {"gravity",
         [](SceneObject& o, Ref<ui::Text> t) {
             auto& slider = o.add<ChangeButtonSensitivity>();
             // The same component tunes either sensitivity or gravity. This flag picks the setting
             // and also the word in front of the number.
             slider.isGravityslider = true;
             slider.currentValueText = t;
         },
         &VehicleInputSettings::buttonGravity, "gravity0.75"},
        {"gyro", [](SceneObject& o, Ref<ui::Text> t) { o.add<ChangeGyroSensitivity>().currentValueText = t; },
         &VehicleInputSettings::gyroSensitivity, "0.75"},
    };
    for (const Case& c : cases) {
        SceneObject& object = createObject(c.name);
        auto& slider = object.add<ui::Slider>();
        auto& text = object.addChild("value").add<ui::Text>();
        c.place(object, text);
        stepFrames();
        slider.setValue(0.75f);
        EXPECT_EQ(settings.*c.tuned, 0.75f) << c.name;
        EXPECT_EQ(text.text, c.text);
    }
}

}  // namespace
}  // namespace pellion
