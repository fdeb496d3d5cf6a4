/*
 * Places widgets by anchors, margins and layouts and compares the screen area they cover with
 * boxes worked out by hand. expectBox does the comparing, in pixels with y upwards from the bottom
 * left. Most tests run at 1280 by 720, where one canvas unit is one pixel; one changes the window
 * and another hangs a canvas in the world before a camera. Sizes and boxes are often read right
 * after a change without a frame in between, so layouts have to be up to date on demand.
 */
#include "engine/render/camera.h"
#include "engine/render/window.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "support/interface_test.h"

namespace pellion::ui {
namespace {

using LayoutTest = InterfaceTest;

void expectBox(const SceneObject& object, const Box& expected)
{
    const Box actual = screenBox(object);
    // Adds the errors of two opposite corners, so the tolerance of a hundredth of a pixel covers
    // both position and size.
    EXPECT_LT(glm::distance(actual.min, expected.min) + glm::distance(actual.max, expected.max), 0.01f)
        << object.name << " spans " << actual.min.x << ", " << actual.min.y << " to " << actual.max.x << ", "
        << actual.max.y;
}

TEST_F(LayoutTest, AnchorsMarginsAndTheObjectsPosePlaceAWidget)
{
    auto& panel = canvas_.addChild("panel");
    // The margins are left, top, right, bottom: 1280 - 30 = 1250 and 720 - 20 = 700.
    panel.add<Rect>().stretch({10, 20, 30, 40});
    expectBox(panel, {{10, 40}, {1250, 700}});

    auto& corner = addWidget(panel, "corner", {100, 50}, {-5, -5}, anchor::topRight);
    expectBox(corner, {{1145, 645}, {1245, 695}});

    corner.setLocalScale(Vec3(2));
    corner.setLocalEuler({0, 0, 90});
    // Scaling and turning happen about the anchored top right corner at (1245, 695). The doubled
    // 200 by 100 box turns a quarter anticlockwise, so it now extends 100 to the right and 200
    // down.
    expectBox(corner, {{1245, 495}, {1345, 695}});

    // Moves that same pivot, not the centre or the lower left corner, to the point.
    moveToScreenPoint(corner, {300, 300});
    expectBox(corner, {{300, 100}, {400, 300}});
}

TEST_F(LayoutTest, TheReferenceAreaFitsEveryShapeOfScreen)
{
    // The 1280 by 720 reference always fits. A 4:3 screen keeps the width, at scale 0.8, and gains
    // height: 768 / 0.8 = 960. The wide one keeps the height, at scale 2, and gains width: 3360 /
    // 2 = 1680.
    for (const auto& [pixels, units] : {std::pair{Pixels(1024, 768), Vec2(1280, 960)}, {{3360, 1440}, {1680, 720}}}) {
        const Window window({.size = pixels, .offscreen = true});
        EXPECT_LT(glm::distance(canvasSize(), units), 0.01f);
        expectBox(canvas_, {Vec2(0), Vec2(pixels)});
    }
}

TEST_F(LayoutTest, AFloatingCanvasShrinksWithDistanceAndVanishesBehindTheCamera)
{
    auto& camera = createObject("camera").add<Camera>();
    camera.fieldOfView = 90;
    auto& plate = createObject("plate");
    plate.add<Rect>().size = {200, 100};
    auto& canvas = plate.add<Canvas>();
    canvas.floating = true;
    canvas.worldCamera = camera;

    plate.setPosition({1, 0, 10});
    // With a 90 degree view, 360 pixels cover 10 units at distance 10, or 36 pixels a unit. The
    // plate is centred at 640 + 36 = 676 and is 72 wide, so 100 canvas units make one world unit.
    expectBox(plate, {{640, 342}, {712, 378}});
    plate.setPosition({1, 0, -10});
    EXPECT_FALSE(isShown("plate"));
}

TEST_F(LayoutTest, ARowSkipsHiddenChildrenSharesSpareRoomAndCanFitThem)
{
    auto& row = addWidget(canvas_, "row", {500, 100}, {}, anchor::bottomLeft);
    auto& layout = row.add<Layout>();
    layout.spacing = 10;
    layout.padding = Insets::all(5);
    auto& first = addWidget(row, "first", {100, 40});
    addWidget(row, "hidden", {100, 40}).hide();
    auto& last = addWidget(row, "last", {50, 60});
    // The hidden child takes neither room nor spacing: 100 + 10 + 50 = 160, centred in 500, starts
    // at 170.
    expectBox(first, {{170, 30}, {270, 70}});

    rectOf(first).flexible = 1;
    // The first child takes the spare room: 490 inside the padding, less 10 and 50, leaves it 430
    // and pushes the last to 445.
    expectBox(last, {{445, 20}, {495, 80}});

    rectOf(row).fitWidth = true;
    first.setLocalPosition({0, 7, 0});
    // Fitted to its children, 5 + 100 + 10 + 50 + 5 = 170, the row has no room to spare and the
    // first is 100 wide again. Its own offset of 7 still raises it.
    expectBox(row, {{0, 0}, {170, 100}});
    expectBox(first, {{5, 37}, {105, 77}});
}

TEST_F(LayoutTest, AGridFillsRowsFromTheTop)
{
    auto& grid = addWidget(canvas_, "grid", {}, {}, anchor::bottomLeft);
    rectOf(grid).fitWidth = rectOf(grid).fitHeight = true;
    auto& layout = grid.add<Layout>();
    layout.kind = Layout::Kind::Grid;
    layout.columns = 2;
    layout.spacing = 10;
    for (int i = 0; i < 3; ++i)
        addWidget(grid, "cell", {40, 20});
    // Two columns of 40 and two rows of 20, with gaps of 10, make 90 by 50. The second cell ends
    // the top row and the third starts the bottom one.
    expectBox(grid.child(1), {{50, 30}, {90, 50}});
    expectBox(grid.child(2), {{0, 0}, {40, 20}});
}

TEST_F(LayoutTest, AColumnGrowsWithItsWrappedText)
{
    auto& column = addWidget(canvas_, "column", {200, 0});
    rectOf(column).fitHeight = true;
    auto& layout = column.add<Layout>();
    layout.kind = Layout::Kind::Column;
    layout.stretchAcross = true;
    auto& words = addWidget(column, "words", {});
    rectOf(words).fitHeight = true;
    auto& text = words.add<Text>();
    text.wrap = true;

    text.text = "Ride";
    const float oneLine = sizeOf(column).y;
    text.text = "Overtaking overtaking overtaking";
    // At a width of 200 each of the three words takes a line of its own, and the column follows
    // the text's height.
    EXPECT_FLOAT_EQ(sizeOf(column).y, 3 * oneLine);
}

}  // namespace
}  // namespace pellion::ui
