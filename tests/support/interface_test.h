/*
 * Builds canvases and widgets and feeds pointer and key events to the interface under test. Each
 * injected event is followed by a step, so the interface handles it before the test goes on. Taps
 * by name go through a lookup of the pixel to touch and then the same path as raw pointer events.
 */
#pragma once

#include "engine/input/events.h"
#include "engine/ui/canvas.h"
#include "engine/ui/inspection.h"
#include "engine/ui/rect.h"
#include "support/world_test.h"

namespace pellion {

/// A world with a canvas on a screen of 1280 x 720, and a player's hands.
class InterfaceTest : public WorldTest {
protected:
    using Action = input::PointerEvent::Action;

    static SceneObject& addCanvas(int sortOrder = 0)
    {
        SceneObject& object = createObject("canvas");
        object.add<ui::Canvas>().sortOrder = sortOrder;
        return object;
    }

    // The offset counts from the anchor, which is the middle of the parent unless told otherwise.
    static SceneObject& addWidget(SceneObject& parent, std::string name, Vec2 size, Vec2 offset = {},
                                  Vec2 anchor = ui::anchor::centre)
    {
        SceneObject& object = parent.addChild(std::move(name));
        object.add<ui::Rect>().place(anchor, offset, size);
        return object;
    }

    void point(Action action, Vec2 pixel, int finger = 0)
    {
        input::inject(input::PointerEvent{action, pixel, finger});
        stepFrames();
    }

    // Press and release are handled in separate steps, as with a real finger.
    void tapAt(Vec2 pixel)
    {
        point(Action::Down, pixel);
        point(Action::Up, pixel);
    }

    /// By name or visible text.
    void tap(const std::string& what)
    {
        const auto pixel = ui::tapPoint(what);
        // A failed assertion leaves this method and not the test, which goes on without the tap.
        ASSERT_TRUE(pixel) << what << " cannot be tapped";
        tapAt(*pixel);
    }

    void key(std::string name, bool down)
    {
        input::inject(input::KeyEvent{std::move(name), down});
        stepFrames();
    }

    SceneObject& canvas_ = addCanvas();
};

}  // namespace pellion
