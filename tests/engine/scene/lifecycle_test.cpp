/*
 * Checks the order in which behaviours are created, enabled, started, updated and destroyed, and
 * how scenes, references and poses act around that. Probes write every notification to one shared
 * trace, and a test steps the world and compares the whole text, so a missing, extra or misplaced
 * call shows up. A Probe can also run a hook from inside a notification, to change the world at an
 * awkward moment.
 */
#include "support/world_test.h"

namespace pellion {
namespace {

// Kept outside the probes, since the text must still be there after they are destroyed.
std::string trace;

std::string takeTrace()
{
    // Hands over the text and leaves the trace empty, so each check sees only what came after the
    // one before. Calls that ignore the result merely clear it.
    return std::exchange(trace, {});
}

/// Writes each notification to the trace, then runs what the test has put under that notification's name.
class Probe final : public Behaviour {
public:
    std::string hookName;
    std::function<void()> hook;

private:
    void note(const std::string& what)
    {
        trace += object().name + '.' + what + ' ';
        // No notification has an empty name, so a Probe without a hookName runs no hook. One with
        // a name needs its hook set before that notification comes.
        if (what == hookName)
            hook();
    }

    void onCreate() override { note("create"); }
    void onEnable() override { note("enable"); }
    void onStart() override { note("start"); }
    void onUpdate() override { note("update"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
    void onApplicationPause(bool paused) override { note(paused ? "pause" : "resume"); }
    void onApplicationQuit() override { note("quit"); }
};

Probe& addProbe(SceneObject& parent, const char* name)
{
    return parent.addChild(name).add<Probe>();
}

class Lifecycle : public WorldTest {
protected:
    Lifecycle() { trace.clear(); }  // the world of the test before writes its teardown here
};

TEST_F(Lifecycle, ASceneIsCreatedAndEnabledInOrderBeforeAnyFirstFrame)
{
    scenes().addToBuild({"One", [](SceneObject& scene) {
                             addProbe(addProbe(scene, "a").object(), "b");
                             // The order is set after the Probe was added and still counts for its
                             // creation, because notifications wait until the scene is built.
                             addProbe(scene, "first").runOrder = -1;
                             addProbe(scene, "hidden").object().hide();
                             addProbe(scene, "off").setEnabled(false);
                         }});
    scenes().load("One");
    stepFrames();
    // The lower runOrder goes first in every phase. A switched-off behaviour is created but
    // neither enabled nor started, and one on a hidden object hears nothing at all. All starts
    // come before the first update.
    EXPECT_EQ(takeTrace(), "first.create first.enable a.create a.enable b.create b.enable off.create "
                           "first.start a.start b.start first.update a.update b.update ");
    EXPECT_FALSE(findObject("hidden"));
}

TEST_F(Lifecycle, AnObjectMayHideItselfWhileItIsEnabledAndStartsWhenShownAgain)
{
    SceneObject& root = build([](SceneObject& root) {
        Probe& probe = addProbe(root, "a");
        probe.hookName = "enable";
        probe.hook = [&] {
            EXPECT_TRUE(findObject("b"));
            // Cleared before hiding, or the enable that follows show would hide the root again.
            probe.hookName.clear();
            root.hide();
        };
        addProbe(root, "b");
    });
    stepFrames();
    // Hiding takes effect in the middle of enabling: a is disabled at once, and b, though it can
    // already be found, is not even created yet.
    EXPECT_EQ(takeTrace(), "a.create a.enable a.disable ");

    root.show();
    stepFrames();
    // Creation happens once, so a is only enabled again, while b gets its creation now.
    EXPECT_EQ(takeTrace(), "a.enable b.create b.enable a.start b.start a.update b.update ");
}

TEST_F(Lifecycle, DestructionWaitsForTheEndOfTheFrameAndEmptiesRefs)
{
    const Ref<Probe> parent = addProbe(scenes().activeRoot(), "a");
    const Ref<Probe> child = addProbe(parent->object(), "b");
    parent->hookName = "update";
    // The parent is destroyed during its own update, but b still updates in the same frame. Both
    // are then disabled before either is destroyed.
    parent->hook = [&] { parent->object().destroy(); };
    takeTrace();

    stepFrames();
    EXPECT_EQ(takeTrace(), "a.start b.start a.update b.update a.disable b.disable a.destroy b.destroy ");
    // New objects may take over the places of the old ones in memory, and the old Refs must not
    // come to point at them.
    addProbe(scenes().activeRoot(), "takesTheirSlots");
    EXPECT_FALSE(parent);
    EXPECT_THROW(child->object(), Fault);
}

TEST_F(Lifecycle, OneComponentCanGoAfterADelay)
{
    const Ref<Probe> probe = createObject("a").add<Probe>();
    probe->destroy(0.49f);
    // 27 frames make 0.45 s, still short of 0.49, and three more make 0.5, just beyond it. The
    // component goes and its object stays.
    stepSeconds(0.45f);
    EXPECT_TRUE(probe);
    stepSeconds(0.05f);
    EXPECT_FALSE(probe);
    EXPECT_TRUE(findObject("a"));
}

TEST_F(Lifecycle, AFaultIsNamedAndTheFrameGoesOn)
{
    Probe& faulty = createObject("a").add<Probe>();
    faulty.hookName = "update";
    // Using an empty Ref throws a Fault. It has to be caught around this one notification, so that
    // b still gets its update in the same frame.
    faulty.hook = [] { Ref<SceneObject>()->hide(); };
    createObject("b").add<Probe>();

    stepFrames();
    EXPECT_TRUE(takeTrace().ends_with("a.update b.update "));
    EXPECT_EQ(takeFaults(), std::vector<std::string>{"Fault in onUpdate of Probe on a: an empty reference was used"});
}

TEST_F(Lifecycle, LoadsCollapseAndPersistentObjectsStay)
{
    scenes().addToBuild({"One", [](SceneObject& scene) { addProbe(scene, "one"); }});
    scenes().addToBuild({"Two", [](SceneObject& scene) { addProbe(scene, "two"); }});
    createObject("old").add<Probe>();
    SceneObject& kept = createObject("kept");
    kept.keepAcrossScenes();
    // Drawing lets go of the old scene's pictures here, before the new one is built.
    scenes().scenesClosed.add(kept, [] { trace += "closed "; });
    Time::setScale(0.5f);
    takeTrace();

    scenes().load("One");
    scenes().load(1);
    // A load waits for the next frame, and a later one replaces it, so One is never built. An
    // unknown name is ignored and leaves the request for scene 1, Two, in place.
    scenes().load("Nowhere");
    stepFrames();
    EXPECT_EQ(takeTrace(), "old.disable old.destroy closed two.create two.enable two.start two.update ");
    EXPECT_EQ(scenes().activeBuildIndex(), 1);
    EXPECT_TRUE(findObject("kept"));
    EXPECT_EQ(Time::scale(), 0.5f);
}

TEST_F(Lifecycle, AnAddedSceneWaitsUntilItsActivationIsAllowed)
{
    scenes().addToBuild({"One", [](SceneObject& scene) { scene.addChild("one"); }});
    createObject("old");
    const auto load = scenes().loadInBackground("One", LoadMode::Add);
    load->allowActivation = false;
    stepSeconds(1);
    // Loading goes up to 0.9 and waits there for as long as activation is not allowed.
    EXPECT_FLOAT_EQ(load->progress, 0.9f);
    EXPECT_FALSE(findObject("one"));

    load->allowActivation = true;
    stepFrames();
    EXPECT_TRUE(load->isDone && findObject("one") && findObject("old"));
}

TEST_F(Lifecycle, ThePausedGameStandsStill)
{
    createObject("a").add<Probe>();
    takeTrace();
    world().setPaused(true);
    stepFrames(3);
    world().setPaused(false);
    world().quit();
    world().quit();
    // Paused frames bring neither start nor update and do not count as frames, and a second quit
    // is not announced again.
    EXPECT_EQ(takeTrace(), "a.pause a.resume a.quit ");
    EXPECT_EQ(Time::frame(), 0u);
}

TEST_F(Lifecycle, ReparentingKeepsTheWorldPose)
{
    SceneObject& parent = createObject("parent");
    SceneObject& child = parent.addChild("child", {0, 0, 1});
    const auto version = child.transformVersion();
    parent.setEuler({0, 90, 0});
    parent.setLocalScale(Vec3(2));
    // The child itself was not touched, but its version must change with its parent's pose, so
    // that whoever compares versions notices the move.
    EXPECT_NE(child.transformVersion(), version);

    child.setParent(nullptr);
    EXPECT_FALSE(child.parent());
    // The parent's turn by 90 degrees and its scale of 2 carry the child from (0, 0, 1) to (2, 0,
    // 0) in the world. Without a parent, its local values have to say the same.
    EXPECT_LT(glm::distance(child.localPosition(), Vec3(2, 0, 0)), 1e-5f);
    EXPECT_NEAR(child.localEuler().y, 90, 1e-3f);
    EXPECT_EQ(child.localScale(), Vec3(2));
}

}  // namespace
}  // namespace pellion
