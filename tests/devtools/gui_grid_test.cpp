/*
 * Checks the grid controls through a behaviour that asks for them in each update and keeps their
 * answers, while the tests tap, hold and type.
 */
#include "devtools/gui_grid.h"

#include "engine/scene/behaviour.h"
#include "support/interface_test.h"

namespace pellion {
namespace {

class GridUser final : public Behaviour {
public:
    int clicks = 0;
    int heldFrames = 0;
    std::string text = "café";

private:
    void onUpdate() override
    {
        clicks += GUIGrid::Button(2, 1, 2, 1, "click");
        heldFrames += GUIGrid::RepeatButton(0, 0, "hold");
        text = GUIGrid::TextField(0, 9, text);
    }
};

class GuiGridTest : public InterfaceTest {
protected:
    GuiGridTest() { stepFrames(2); }

    void type(std::string text)
    {
        input::inject(input::TextEvent{std::move(text)});
        stepFrames();
    }

    GridUser& user_ = createObject("user").add<GridUser>();
};

TEST_F(GuiGridTest, AButtonCoversItsCellsAndReportsEachClickOnce)
{
    // Cells are 91 x 72, so the button ends at x = 364.
    tapAt({365, 600});
    EXPECT_EQ(user_.clicks, 0);
    tapAt({363, 600});
    stepFrames(3);
    EXPECT_EQ(user_.clicks, 1);
}

TEST_F(GuiGridTest, ARepeatButtonReportsEveryHeldFrameAndGoesWhenNobodyAsks)
{
    // Rows count from the top and y from the bottom, so row 0 is pressed at y 700 and row 9 tapped
    // at y 30.
    point(Action::Down, {40, 700});
    stepFrames(4);
    point(Action::Up, {40, 700});
    EXPECT_EQ(user_.heldFrames, 5);

    // A disabled user no longer calls RepeatButton(), and the button is shown only while it is
    // asked for.
    user_.setEnabled(false);
    stepFrames();
    EXPECT_FALSE(ui::isShown("hold"));
}

TEST_F(GuiGridTest, ATextFieldTakesTypingOnlyWhileItHasTheFocus)
{
    type("x");
    tapAt({40, 30});
    // One Backspace removes the whole é, though it takes two bytes in UTF-8: café becomes caf, and
    // es makes cafes.
    key("Backspace", true);
    type("es");
    tapAt({600, 300});
    type("y");
    EXPECT_EQ(user_.text, "cafes");
}

}  // namespace
}  // namespace pellion
