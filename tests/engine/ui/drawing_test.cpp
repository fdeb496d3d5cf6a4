/*
 * Renders the interface into an offscreen window and reads single pixels back to check shapes and
 * drawing order. draw() must run after a change and before redAt(), which looks only at the last
 * picture taken. Colours are chosen so that the red channel alone tells what lies on top.
 */
#include "engine/render/renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "support/interface_test.h"

namespace pellion::ui {
namespace {

class InterfaceDrawingTest : public InterfaceTest {
protected:
    void draw()
    {
        drawFrame(window_);
        picture_ = window_.readPicture();
    }

    /// From the middle of the screen, +y up.
    int redAt(int x, int y) const { return *picture_.at(640 + x, 359 - y); }

    Window window_{{.offscreen = true}};
    // Qualified because inside pellion::ui the plain name Image means the widget.
    pellion::Image picture_;
};

TEST_F(InterfaceDrawingTest, CornersFillsClippingAndOpacityShapeAnImage)
{
    auto& holder = addWidget(canvas_, "holder", {1000, 100});
    auto& disc = addWidget(holder, "disc", {200, 200}).add<Image>();
    // Half the side, which turns the square into a circle of radius 100. Point (60, 60) is about
    // 85 from the centre and filled, while (90, 90) is about 127 away and empty.
    disc.cornerRadius = 100;
    disc.fill = Image::Fill::Radial;
    // Three quarters are filled; the missing one is the upper left, where (-60, 60) reads 0.
    disc.fillAmount = 0.75f;
    draw();
    EXPECT_EQ(redAt(60, 60), 255);
    EXPECT_EQ(redAt(-60, -60), 255);
    EXPECT_EQ(redAt(-60, 60), 0);
    EXPECT_EQ(redAt(90, 90), 0);

    holder.add<Clip>();
    holder.add<Group>().opacity = 0.5f;
    draw();
    // The holder is 100 high, so clipping cuts the disc 50 above the middle: row 49 is the last
    // one drawn, at half of 255, and row 50 is empty.
    EXPECT_NEAR(redAt(60, 49), 128, 1);
    EXPECT_EQ(redAt(60, 50), 0);
}

TEST_F(InterfaceDrawingTest, LabelledPlatesShareDrawsYetKeepTheirOrder)
{
    for (int i = -4; i <= 4; ++i) {
        auto& plate = addWidget(canvas_, "plate", {100, 60}, {120 * i, 0});
        auto& image = plate.add<Image>();
        image.color = colors::blue;
        image.cornerRadius = 30;
        auto& label = plate.addChild("label").add<Text>();
        label.text = "I";
        label.fontSize = 60;
    }
    draw();
    // Nine plates and nine labels in two draws. They do not overlap one another, so plates can be
    // joined with plates and labels with labels.
    EXPECT_EQ(gpu::statistics().drawCalls, 2);
    EXPECT_EQ(redAt(0, 0), 255);

    auto& cover = addWidget(canvas_, "cover", {60, 60}).add<Image>();
    cover.color = colors::blue;
    cover.cornerRadius = 30;
    draw();
    // The cover comes after the middle label and must hide it. Joining it to the earlier plates
    // would draw it beneath the letter and leave the red at 255.
    EXPECT_EQ(redAt(0, 0), 0);
}

}  // namespace
}  // namespace pellion::ui
