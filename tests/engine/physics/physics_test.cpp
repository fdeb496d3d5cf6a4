/*
 * Drives bodies, colliders, triggers and queries through a small world and checks what they report
 * and where they end up. The fixture's helpers build boxes, triggers and bikes under one root, a
 * Recorder put on an object notes the notifications it gets, and stepFrames or stepSeconds moves
 * the world on between the setup and the checks. At normal time scale a frame runs one physics
 * step of a 60th of a second, and the expected positions follow from that.
 */
#include "engine/physics/physics.h"

#include "engine/physics/contact_listener.h"
#include "engine/physics/rigid_body.h"
#include "support/world_test.h"

namespace pellion {
namespace {

// 300 km/h in metres per second, about 83.3. A body this fast covers about 1.39 m in one step, far
// more than the thickness of the thin shapes it has to meet.
constexpr float fullSpeed = 300 / 3.6f;

struct Recorder final : Behaviour, ContactListener {
    std::vector<std::string> heard;
    int stays = 0;
    Vec3 relativeVelocity;
    Vec3 normal;

    void onCollision(const Contact& contact) override
    {
        // The name is that of the object which holds the other collider, not of its body, so
        // running into a bike is heard as "hit hull".
        heard.push_back("hit " + contact.other.object().name);
        // These two keep the latest contact only, while heard keeps every one in order. The normal
        // comes from the first point, so a contact must have at least one.
        relativeVelocity = contact.relativeVelocity;
        normal = contact.points.front().normal;
    }
    void onTriggerEnter(Collider& other) override { heard.push_back("enter " + other.object().name); }
    // Stays repeat for as long as the overlap lasts, so they are counted apart and leave heard a
    // short list that can be compared whole.
    void onTriggerStay(Collider&) override { ++stays; }
    void onTriggerExit(Collider& other) override { heard.push_back("exit " + other.object().name); }
};

using Heard = std::vector<std::string>;

class PhysicsTest : public WorldTest {
protected:
    BoxCollider& addBox(std::string name, Vec3 position, Vec3 size)
    {
        return root_.addChild(std::move(name), position).add<BoxCollider>(size);
    }

    BoxCollider& addTrigger(std::string name, Vec3 position, Vec3 size)
    {
        BoxCollider& box = addBox(std::move(name), position, size);
        box.isTrigger = true;
        return box;
    }

    /// Weightless, with its collider on a child named "hull".
    RigidBody& addBike(Vec3 position, Vec3 velocity)
    {
        SceneObject& bike = root_.addChild("bike", position);
        bike.addChild("hull").add<BoxCollider>(Vec3(0.6f, 1, 2));
        RigidBody& body = bike.add<RigidBody>();
        body.useGravity = false;
        // Without turning, the hull keeps its extents along the axes: 0.3 m to each side and 1 m
        // ahead and behind. The stopping positions expected below rely on that.
        body.frozenRotation = {true, true, true};
        body.velocity = velocity;
        return body;
    }

    /// Its top is at a height of 0.
    BoxCollider& addFloor() { return addBox("floor", {0, -0.5f, 0}, {100, 1, 100}); }

    SceneObject& root_ = build([](SceneObject&) {});
};

TEST_F(PhysicsTest, NothingPassesAThinWallOrTriggerAtFullSpeed)
{
    addBox("wall", {0, 0, 20}, {4, 4, 0.1f});
    addTrigger("line", {0, 0, 10}, {4, 4, 0.01f});
    // The starts lie 7 cm apart over 2.8 m, about two steps of travel, so the line and the wall
    // are met at many different points within a step.
    for (float start = 0; start < 2.8f; start += 0.07f) {
        RigidBody& bike = addBike({0, 0, start}, {0, 0, fullSpeed});
        // The shortened hull reaches 0.15 m ahead of the bike and the wall's near face is at
        // 19.95, so the bike has to stop at about 19.8.
        bike.object().child(0).get<BoxCollider>()->size.z = 0.3f;
        const auto& recorder = bike.object().add<Recorder>();
        // Twenty steps are enough for about 27.8 m, so a bike that slipped through would end up
        // well beyond the wall.
        stepFrames(20);

        EXPECT_EQ(recorder.heard, (Heard{"enter line", "exit line", "hit wall"})) << start;
        EXPECT_NEAR(bike.object().position().z, 19.8f, 0.06f) << start;
        // The relative velocity is the other side's minus one's own, here 0 - 83.3.
        EXPECT_NEAR(recorder.relativeVelocity.z, -fullSpeed, 0.01f) << start;
        // Bikes stay in the world until the test ends, so each is hidden to leave the track empty
        // for the next one.
        bike.object().hide();
    }
}

TEST_F(PhysicsTest, AGlancingHeadOnIsReportedAlongTheRoadToBothSides)
{
    // The hulls are 0.6 m wide with centres 0.5 m apart, so they overlap by just 0.1 m sideways,
    // while they close by about 1.72 m a step. A normal taken from the shallowest overlap could
    // point sideways; the one reported has to lie along the road.
    RigidBody& bike = addBike({0.5f, 0, 0}, {0, 0, fullSpeed});
    RigidBody& oncoming = addBike({0, 0, 10}, {0, 0, -20});
    const auto& ours = bike.object().add<Recorder>();
    const auto& theirs = oncoming.object().add<Recorder>();
    stepFrames(10);

    EXPECT_EQ(ours.heard, Heard{"hit hull"});
    // A normal points from the other collider towards the one being told, so the two sides get
    // opposite signs.
    EXPECT_NEAR(ours.normal.z, -1, 0.01f);
    EXPECT_NEAR(theirs.normal.z, 1, 0.01f);
    EXPECT_NEAR(theirs.relativeVelocity.z, fullSpeed + 20, 0.01f);
}

TEST_F(PhysicsTest, BodiesComeToRestOnTheFloorAndReportItOnce)
{
    addFloor();
    SceneObject& ball = root_.addChild("ball", {3, 2, 0});
    ball.add<BoxCollider>(Vec3(1));
    // The ball's underside is 1.5 m above the floor and it falls about 1.4 m a step, so it arrives
    // hard and still has to settle on top.
    ball.add<RigidBody>().velocity.y = -fullSpeed;
    SceneObject& log = root_.addChild("log", {-3, 2, 0});
    // Axis 2 lays the capsule along z, so it rests on its side with its centre one radius, 0.3 m,
    // above the floor.
    log.add<CapsuleCollider>(0.3f, 2.0f).axis = 2;
    log.add<RigidBody>();
    const auto& recorder = log.add<Recorder>();
    stepSeconds(3);

    EXPECT_NEAR(ball.position().y, 0.5f, 0.03f);
    EXPECT_NEAR(log.position().y, 0.3f, 0.03f);
    // The log lies on the floor for much of the three seconds, yet a lasting contact is reported
    // when it begins and not again in every step.
    EXPECT_EQ(recorder.heard, Heard{"hit floor"});
    EXPECT_NEAR(recorder.normal.y, 1, 0.01f);
}

TEST_F(PhysicsTest, TriggersNoticeMovedAndTeleportedBodiesButNotTheWayOfATeleport)
{
    const auto& gate = addTrigger("gate", {0, 0, 10}, {4, 4, 0.1f}).object().add<Recorder>();
    RigidBody& bike = addBike({0, 0, 8.5f}, {});
    bike.isKinematic = true;
    const auto moveTo = [&](float z) {
        bike.object().setPosition({0, 0, z});
        stepFrames();
    };

    stepFrames();
    // The hull moves from 7.5..9.5 to 10.5..12.5 and overlaps the gate at neither end. This short
    // move counts as travel, so the gate hears it enter and leave.
    moveTo(11.5f);
    // Jumps of 88.5 m and then 100 m back count as teleports. The second one leads across the
    // gate's place, but the gate must hear nothing of it.
    moveTo(100);
    moveTo(0);
    EXPECT_EQ(gate.heard, (Heard{"enter hull", "exit hull"}));

    moveTo(10);
    stepFrames(2);
    // The count fits one stay from the crossing and one from each of the three steps in which the
    // bike stood in the gate.
    EXPECT_EQ(gate.stays, 4);

    // A trigger that appears around a body at rest has to report it too, though nothing moved.
    const auto& cloud = addTrigger("cloud", {0, 0, 10}, Vec3(30)).object().add<Recorder>();
    stepFrames();
    EXPECT_EQ(cloud.heard, Heard{"enter hull"});
}

TEST_F(PhysicsTest, EachPartOfABodyCollidesByItsOwnLayerAndChangesHoldAtOnce)
{
    const int ghost = layerNamed("Ghost");
    const int walls = layerNamed("Walls");
    physics::setLayersMeet(ghost, walls, false);
    for (const float z : {5.0f, 15.0f, 25.0f})
        addBox("wall" + std::to_string(static_cast<int>(z)), {0, 0, z}, {4, 4, 1}).object().setLayer(walls);
    RigidBody& bike = addBike({}, {0, 0, 10});
    // A second collider of the same body stays on the default layer, high above the walls, whose
    // tops are at 2. The hull's layer must count for the hull alone.
    bike.object().addChild("aerial", {0, 9, 0}).add<BoxCollider>();
    const auto& recorder = bike.object().add<Recorder>();

    // As a ghost the hull passes the wall at 5 and is at about 10 after a second. Back on the
    // default layer, it meets the wall at 15.
    bike.object().child(0).setLayer(ghost);
    stepSeconds(1);
    bike.object().child(0).setLayer(defaultLayer);
    stepSeconds(1);
    EXPECT_EQ(recorder.heard, Heard{"hit wall15"});

    // The hull is touching the wall at this point, so the contact itself has to give way. From
    // about 13.5, two seconds at 10 m/s lead to about 33.5, past the last wall.
    physics::setLayersMeet(defaultLayer, walls, false);
    bike.velocity.z = 10;
    stepSeconds(2);
    EXPECT_GT(bike.object().position().z, 30);
}

TEST_F(PhysicsTest, APooledBoxIsSolidWhereItWasLastPutAndScaled)
{
    SceneObject& block = addBox("block", {9, 0, 0}, Vec3(1)).object();
    RigidBody& bike = addBike({}, {0, 0, 10});
    stepFrames();
    block.hide();
    block.setPosition({2, 0, 6});
    block.show();
    // Turned by 90 degrees, the local z side of 4 lies along world x and covers 0 to 4, while the
    // local x side of 0.1 lies along the road from 5.95 to 6.05.
    block.setEuler({0, 90, 0});
    block.setLocalScale({0.1f, 1.4f, 4});
    // The bounds are asked for before any step, so they must follow the new pose by themselves.
    EXPECT_NEAR(block.get<Collider>()->bounds().min.x, 0, 0.001f);

    stepSeconds(1);
    // The wall's near face at 5.95 less the metre of hull ahead of the bike.
    EXPECT_NEAR(bike.object().position().z, 4.95f, 0.05f);
}

TEST_F(PhysicsTest, ForcesActInTheNextStepWithinTheBodysLimits)
{
    RigidBody& bike = addBike({}, {});
    bike.mass = 200;
    bike.frozenPosition.y = true;
    // addBike freezes the rotation, and a frozen body could not take up the torque impulse below.
    bike.frozenRotation = {};
    bike.addImpulse({200, 500, 0});
    bike.addAcceleration({0, 0, 60});
    bike.addTorqueImpulse({0, 1e6f, 0});
    // Impulses and accelerations are gathered for the next step, so the velocity has not changed
    // yet.
    EXPECT_EQ(bike.velocity, Vec3(0));

    stepFrames(2);
    // The impulse gives 200 / 200 = 1 m/s along x and the acceleration 60 / 60 = 1 m/s along z. It
    // acts for one step only, or the second frame would make it 2. The push along y is lost to the
    // frozen axis.
    EXPECT_NEAR(glm::distance(bike.velocity, Vec3(1, 0, 1)), 0, 0.001f);
    // The huge torque is held to the limit of 7 radians a second. Two steps of that turn the bike
    // by about 0.23, which gives the forward x checked next.
    EXPECT_NEAR(bike.angularVelocity.y, 7, 0.02f);
    EXPECT_GT(bike.object().forward().x, 0.2f);

    // The body still had a velocity, but a kinematic one is not carried along by it.
    bike.isKinematic = true;
    const Vec3 frozenAt = bike.object().position();
    stepFrames(5);
    EXPECT_EQ(bike.object().position(), frozenAt);
}

TEST_F(PhysicsTest, RaysAndOverlapsSeeTheWorldAsItIsNow)
{
    addFloor();
    addBox("around", {0, 1, 0}, Vec3(1));
    addTrigger("trigger", {0, 1, 5}, Vec3(1));
    SceneObject& ball = root_.addChild("ball", {0, 1, 50});
    ball.add<BoxCollider>(Vec3(2));
    ball.setLayer(layerNamed("Balls"));
    stepFrames();
    // No step follows this move, so the queries below have to find the ball at 10 and not at 50.
    ball.setPosition({0, 1, 10});

    // The ray starts inside the box "around", which is passed over, and first meets the trigger's
    // near face at 4.5. With triggers ignored it goes on to the ball's face at 9.
    EXPECT_NEAR(physics::castRay({0, 1, 0}, worldForward, 20).value().distance, 4.5f, 0.001f);
    const auto solid = physics::castRay({0, 1, 0}, worldForward, 20, allLayers, physics::Triggers::Ignore).value();
    EXPECT_NEAR(solid.distance, 9, 0.01f);
    EXPECT_NEAR(solid.normal.z, -1, 0.01f);
    // The ball's face is 9 m away and so out of reach of 8. The next ray starts inside the ball
    // and does not see it either.
    EXPECT_FALSE(physics::castRay({0, 1, 0}, worldForward, 8, maskOf("Balls")));
    EXPECT_FALSE(physics::castRay({0, 1, 10}, worldForward, 8, maskOf("Balls")));
    EXPECT_NEAR(physics::castRay({7, 3, 1}, -worldUp, 5).value().point.y, 0, 0.001f);

    // From here the floor is 1 m away, the trigger 1.5 m and the ball 2 m, so a radius of 0.9
    // reaches none of them and 2.1 reaches all three.
    EXPECT_EQ(physics::overlapSphere({0, 1, 7}, 0.9f).size(), 0u);
    EXPECT_EQ(physics::overlapSphere({0, 1, 7}, 2.1f).size(), 3u);
    // The turn lays the long side along the road, where it reaches the trigger and the ball.
    // Unturned, the box would fall short of both.
    EXPECT_EQ(physics::overlapBox({0, 1, 7}, {5, 1, 1}, fromEuler({0, 90, 0})).size(), 2u);
}

TEST_F(PhysicsTest, OverlapsSeeAMoveAtOnceAndAChangedFieldFromTheNextStep)
{
    struct Probe {
        Vec3 at;  // from where the collider began
        LayerMask layers = allLayers;
    };
    // One way of changing a box, with a probe that must find it afterwards and, where the old
    // place or layer is given up, one that must not.
    struct Change {
        const char* name;
        std::function<void(SceneObject& holder, BoxCollider& box)> apply;
        Probe seen;
        std::optional<Probe> gone;
        bool takesAStep = false;
    };
    const Vec3 start(0);
    const Vec3 aside(8, 0, 0);
    const Change changes[] = {
        {.name = "moved",
         .apply = [&](SceneObject&, BoxCollider& box) { box.object().setLocalPosition(aside); },
         .seen = {aside},
         .gone = Probe{start}},
        {.name = "carried by its parent",
         .apply = [&](SceneObject& holder, BoxCollider&) { holder.translate(aside); },
         .seen = {aside},
         .gone = Probe{start}},
        {.name = "scaled",
         .apply =
             [](SceneObject&, BoxCollider& box) {
                 box.object().setLocalScale({20, 1, 1});
             },
         .seen = {aside}},
        {.name = "put on another layer",
         .apply = [](SceneObject&, BoxCollider& box) { box.object().setLayer(layerNamed("Balls")); },
         .seen = {start, maskOf("Balls")},
         .gone = Probe{start, maskOf(defaultLayer)}},
        {.name = "resized by its field",
         .apply =
             [](SceneObject&, BoxCollider& box) {
                 // A width of 20 reaches 10 m to each side and so covers the probe at 8. A plain
                 // field tells nobody that it was written, so the new size is picked up in the
                 // next step.
                 box.size = {20, 1, 1};
             },
         .seen = {aside},
         .takesAStep = true},
    };

    for (std::size_t i = 0; i < std::size(changes); ++i) {
        const Change& change = changes[i];
        SCOPED_TRACE(change.name);
        // Boxes of earlier cases stay in the world, so each case gets its own place 10 m further
        // on, out of reach of the other probes.
        const Vec3 place(0, 0, 10.0f * static_cast<float>(i));
        const auto isSeen = [&](const Probe& probe) {
            return !physics::overlapSphere(place + probe.at, 0.1f, probe.layers).empty();
        };
        SceneObject& holder = root_.addChild(change.name, place);
        BoxCollider& box = holder.addChild("box").add<BoxCollider>();
        stepFrames();
        ASSERT_TRUE(isSeen({start}));

        change.apply(holder, box);
        if (change.takesAStep)
            stepFrames();
        EXPECT_TRUE(isSeen(change.seen));
        if (change.gone) {
            EXPECT_FALSE(isSeen(*change.gone));
        }
    }
}

TEST_F(PhysicsTest, SlowMotionMovesABodyEvenlyEveryFrame)
{
    RigidBody& bike = addBike({}, {0, 0, 60});
    stepFrames(3);
    Time::setScale(0.15f);
    for (int frame = 1; frame <= 30; ++frame) {
        stepFrames();
        // At 60 m/s the first three frames cover 3 m, and each slowed one covers 0.15 m. Physics
        // steps are rarer than frames at this scale, so the position must also advance in frames
        // without a step.
        ASSERT_NEAR(bike.object().position().z, 3 + 0.15f * static_cast<float>(frame), 0.001f);
    }
}

}  // namespace
}  // namespace pellion
