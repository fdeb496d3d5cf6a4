/*
 * Exercises the small reusable behaviours, the singletons and the angle helpers. A typical test
 * adds one behaviour to a fresh object, triggers it by hiding, showing, colliding or stepping
 * time, and reads the effect on the object or on a counter. Whether a frame is stepped between
 * adding and triggering matters, since some behaviours act as they are added and others on a later
 * frame. The time scale and some counters are global, so they carry over from one object to the
 * next.
 */
#include "core/behaviours/event_relays.h"
#include "core/behaviours/hide_timers.h"
#include "core/behaviours/object_switches.h"
#include "core/behaviours/pulsator.h"
#include "core/behaviours/restorers.h"
#include "core/behaviours/time_scale_switches.h"
#include "core/helpers/helper_functions.h"
#include "core/helpers/object_extensions.h"
#include "core/profile/global_data_handler.h"
#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"
#include "engine/ui/controls/button.h"
#include "support/game_test.h"

namespace pellion {
namespace {

using SmallBehaviours = WorldTest;
using Singletons = GameTest;

// An empty behaviour that serves as a marker to find and count, and as the subject of a scene
// singleton.
class Local final : public Behaviour {};
class OnDemand final : public PersistentFindOrCreateSingleton<OnDemand> {};

TEST_F(Singletons, OnlyTheGlobalGameManagerAnswersAfterTheQuit)
{
    world_.quit();
    EXPECT_FALSE(GlobalDataHandler::Instance());
    EXPECT_TRUE(GlobalDataHandler::Quitting());
    EXPECT_TRUE(GlobalGameManager::Instance());
}

TEST_F(Singletons, ASceneSingletonGoesWithItsSceneAndAPersistentOneOutlivesItsDuplicate)
{
    const Ref<Local> local = SceneSingleton<Local>::Instance();
    const Ref<OnDemand> first = OnDemand::Instance();
    // Asking for the instance created it, on an object named after its type.
    EXPECT_EQ(local->object().name, typeName(typeid(Local)));
    EXPECT_EQ(SceneSingleton<Local>::Instance(), local);

    // The next scene brings its own OnDemand, which must give way to the one that already exists.
    scenes().addToBuild({"next", [](SceneObject& root) { root.addChild("duplicate").add<OnDemand>(); }});
    scenes().load("next");
    stepFrames(2);
    EXPECT_TRUE(SceneSingleton<Local>::IsDestroyed());
    EXPECT_EQ(findComponents<OnDemand>(), std::vector{first});
    EXPECT_TRUE(GlobalGameManager::Instance());
}

TEST_F(SmallBehaviours, OneTimerHidesOnceAndTheOtherAfterEveryShowing)
{
    SceneObject& once = createObject("once");
    SceneObject& always = createObject("always");
    once.add<DisableObjectAfterTIme>();
    always.add<DisableObjectAfterTime>();
    // Both timers have run out by 5.1 seconds. The second wait is just as long, so the object that
    // stays visible afterwards has no timer left.
    stepSeconds(5.1f);
    EXPECT_FALSE(once.isActive() || always.isActive());

    once.show();
    always.show();
    stepSeconds(5.1f);
    EXPECT_TRUE(once.isActive());
    EXPECT_FALSE(always.isActive());
}

TEST_F(SmallBehaviours, OnlyTheFirstOnceOnlyObjectStaysUntilTheCountIsReset)
{
    const auto stays = [] { return createObject("hint").add<EnableOnceWhenSceneLoaded>().object().isActive(); };
    EXPECT_TRUE(stays());
    EXPECT_FALSE(stays());
    // The count is static and outlives the hints, so an object created later still sees that one
    // has stayed.
    EnableOnceWhenSceneLoaded::enabledCount = 0;
    EXPECT_TRUE(stays());
}

TEST_F(SmallBehaviours, AnOkPanelFreezesPlayUntilItsButtonIsClicked)
{
    SceneObject& panel = createObject("panel");
    auto& button = panel.addChild("ok").add<ui::Button>();
    panel.add<DisableObjectAfterOkPressed>();
    // The freeze is checked after a frame has run, while the click below takes effect at once.
    stepFrames();
    EXPECT_EQ(Time::scale(), 0);

    button.onClick.raise();
    EXPECT_EQ(Time::scale(), 1);
    EXPECT_FALSE(panel.isActive());
}

TEST_F(SmallBehaviours, APoseIsRestoredOnlyOnceItHasBeenRemembered)
{
    SceneObject& object = createObject("object");
    object.setLocalPosition({1, 2, 3});
    object.add<ResetToStartingTransformOnDisable>();
    // No frame has run yet, so no pose has been remembered. If this hide restored one anyway, the
    // object would leave {1, 2, 3} and the last check would fail.
    object.hide();
    object.show();
    stepFrames();
    object.setLocalPosition({9, 9, 9});
    object.hide();
    EXPECT_EQ(object.localPosition(), Vec3(1, 2, 3));
}

TEST_F(SmallBehaviours, APulseSwellsAndStopsWhereItIs)
{
    auto& pulsator = createObject("heart").add<Pulsator>();
    stepSeconds(1);
    pulsator.stopPulsing();
    stepSeconds(0.5f);
    // The scale reached after one second is kept: the half second after the stop changes nothing,
    // and the object does not return to 1.
    EXPECT_NEAR(pulsator.object().localScale().x, 1.2f, 0.01f);
}

TEST_F(SmallBehaviours, ATriggerRelayAnswersItsTagOnly)
{
    int raised = 0;
    SceneObject& gate = createObject("gate");
    gate.add<BoxCollider>().isTrigger = true;
    gate.add<InvokeEventOnTrigger>().eventToInvoke.add(gate, [&] { ++raised; });
    for (const char* tag : {"Car", "Player"})
        createVisitor(tag);
    // Both visitors are in the trigger at the same time, so a count of 1 means that one of them
    // was ignored.
    stepFrames(3);
    EXPECT_EQ(raised, 1);
}

TEST_F(SmallBehaviours, AnAnimatorRelayIsRaisedOnEnteringItsState)
{
    int raised = 0;
    auto& animator = createObject("rider").add<Animator>();
    animator.addState({"ride"});
    animator.addState({"crash"});
    auto& relay = animator.object().add<InvokeAnimatorEventOnStateExit>();
    relay.state = "crash";
    relay.eventToInvoke.add(relay, [&] { ++raised; });

    // play() raises the event before it returns, with no frame stepped. Leaving the state for
    // "ride" must not raise it a second time, whatever the relay's name suggests.
    animator.play("crash");
    EXPECT_EQ(raised, 1);
    animator.play("ride");
    EXPECT_EQ(raised, 1);
}

TEST_F(SmallBehaviours, ComponentsOnlyInChildrenLeavesOutTheFirstAndTheGrandchildren)
{
    SceneObject& parent = createObject("parent");
    parent.addChild("first").add<Local>();
    const Ref<Local> second = parent.addChild("second").add<Local>();
    second->object().addChild("grandchild").add<Local>();
    // The result holds direct children from the second on: "first" is passed over for its position
    // and "grandchild" for its depth.
    EXPECT_EQ(UtilityExtensions::GetComponentsOnlyInChildren<Local>(parent), std::vector{second});
}

TEST_F(SmallBehaviours, RandomObjectsComeOnOnlyWhenTheListIsLongEnough)
{
    struct Case {
        int listed;
        int toEnable;
        bool someComeOn;
    };
    // Three listed with four wanted enables nothing, not three. Four for four is just enough, and
    // wanting none enables none.
    for (const Case& c : {Case{3, 4, false}, Case{4, 4, true}, Case{6, 2, true}, Case{4, 0, false}}) {
        SceneObject& holder = createObject("holder");
        // The holder stays hidden while its list and count are filled in, because showing it is
        // what triggers the choice.
        holder.hide();
        auto& enabler = holder.add<EnableSpecifiedNumberOfRandomObjects>();
        enabler.totalObjectsToEnable = c.toEnable;
        for (int i = 0; i < c.listed; ++i) {
            SceneObject& listed = createObject("listed");
            listed.hide();
            enabler.objectsList.push_back(listed);
        }
        holder.show();
        const auto shown = std::ranges::count_if(enabler.objectsList, [](auto& o) { return o->isActive(); });
        EXPECT_EQ(enabler.totalObjects, c.listed);
        EXPECT_EQ(shown > 0, c.someComeOn) << c.listed << " listed, " << c.toEnable << " to enable";
        // The count wanted is an upper limit: fewer objects may come on.
        EXPECT_LE(shown, c.toEnable);
    }
}

TEST_F(SmallBehaviours, AKeeperHidesItsObjectAgainEveryFrame)
{
    SceneObject& menu = createObject("menu");
    createObject("keeper").add<DisableMMIfEnabled>().objectToDisable = menu;
    // The second turn shows that the keeper goes on watching after its first success.
    for (int i = 0; i < 2; ++i) {
        menu.show();
        stepFrames();
        EXPECT_FALSE(menu.isActive());
    }
}

TEST_F(SmallBehaviours, AWidgetGetsBackItsPositionAndAnObjectItsRotationToo)
{
    for (const bool isRect : {true, false}) {
        SceneObject& object = createObject("object");
        object.setLocalPosition({1, 2, 3});
        object.setLocalEuler({0, 30, 0});
        // The pose is remembered as the component is added, with no frame in between, so the moves
        // below do not replace it. isRect is set after that and is read when the object is hidden.
        object.add<MoveToStartingPostionOnDisable>().isRect = isRect;
        object.setLocalPosition({9, 9, 9});
        object.setLocalEuler({0, 90, 0});
        object.hide();
        EXPECT_EQ(object.localPosition(), Vec3(1, 2, 3));
        // A widget gets back its position alone and keeps the later 90 degrees. An ordinary object
        // returns to 30.
        EXPECT_NEAR(object.localEuler().y, isRect ? 90 : 30, 0.01f);
    }
}

TEST_F(SmallBehaviours, HidingAPanelRaisesItsEventStopsItsButtonAndThawsPlay)
{
    int raised = 0;
    SceneObject& panel = createObject("panel");
    auto& button = panel.add<ui::Button>();
    panel.add<EnableButtonInteractabilityOnDisable>();
    panel.add<CallEventOnDisable>().eventToInvoke.add(panel, [&] { ++raised; });
    panel.add<EnableDisableTimeManager>();
    // Adding the component slows play to a tenth at once, and hiding the panel sets the scale to
    // 1.
    EXPECT_FLOAT_EQ(Time::scale(), 0.1f);
    EXPECT_EQ(raised, 0);

    panel.hide();
    EXPECT_EQ(raised, 1);
    EXPECT_FALSE(button.usable);
    EXPECT_EQ(Time::scale(), 1);
}

TEST(HelperFunctions, AnglesWrapAndClampAcrossZero)
{
    using namespace HelperFunctions;
    // Whole turns are added or taken off: 190 - 360 = -170, 540 - 360 = 180 and -370 + 360 = -10.
    // The 540 case shows that half a turn comes out as 180 and not -180.
    EXPECT_EQ(WrapAngle(190), -170);
    EXPECT_EQ(WrapAngle(540), 180);
    EXPECT_EQ(WrapAngle(-370), -10);
    // A range from 340 to 20 runs through zero, so 350 lies inside it. 30 is nearest to the end at
    // 20, and 300 to the end at 340.
    EXPECT_EQ(ClampAngle(350, 340, 20), 350);
    EXPECT_EQ(ClampAngle(30, 340, 20), 20);
    EXPECT_EQ(ClampAngle(300, 340, 20), 340);
    EXPECT_EQ(ClampAngle(180, 0, 90), 90);
}

}  // namespace
}  // namespace pellion
