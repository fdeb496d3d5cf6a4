#pragma once

#include "engine/scene/system.h"
#include "engine/ui/input_router.h"

namespace pellion::ui {

class Canvas;
class ScrollView;

/// Components of one kind, in the order in which they were first added.
template <class T>
class Roster {
public:
    void add(T& member)
    {
        std::erase_if(members_, [](const Ref<T>& other) { return !other; });
        if (std::ranges::find(members_, Ref<T>(member)) == members_.end())
            members_.emplace_back(member);
    }

    std::vector<Ref<T>> running() const
    {
        std::vector<Ref<T>> found;
        for (const Ref<T>& member : members_) {
            if (member && member->isRunning())
                found.push_back(member);
        }
        return found;
    }

private:
    std::vector<Ref<T>> members_;
};

/// What the toolkit keeps for a world.
class InterfaceSystem final : public System {
public:
    Roster<Canvas> canvases;
    Roster<ScrollView> scrollViews;
    Roster<Button> buttons;
    InputRouter router;

    InterfaceSystem();
    ~InterfaceSystem() override;

private:
    void run(Phase phase) override;
};

InterfaceSystem& interfaceSystem();

}  // namespace pellion::ui
