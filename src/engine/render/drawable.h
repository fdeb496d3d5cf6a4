#pragma once

#include "engine/scene/component.h"

namespace pellion {

class DrawList;

/// A component that shows something while it is running.
class Drawable : public Component {
public:
    /// Adds what one camera should draw. It must not change anything that play can see.
    virtual void collect(DrawList& list) = 0;

protected:
    void onEnable() override;
    void onDisable() override;
};

/// A drawable that changes by itself as time passes.
class Effect : public Drawable {
public:
    bool realTime = false;  // goes on while play is slowed or frozen

    /// Once a frame, when everything has moved. It must not show or hide objects.
    virtual void advance(float seconds) = 0;

protected:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace pellion
