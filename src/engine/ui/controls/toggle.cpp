/*
 * Holds an on/off state, shows the matching mark, and lets a group switch the other members off.
 * setOn() is the one way the state changes, whether by a click, by code or by the group.
 */
#include "engine/ui/controls/toggle.h"

namespace pellion::ui {

void Toggle::setOn(bool on)
{
    if (on == on_)
        return;
    on_ = on;
    showMarks();
    // on_ is set already, so the group can be asked right away, and the others report before this
    // one does.
    if (on && group_)
        group_->switchOffAllBut(this);
    onValueChanged.raise(on);
}

void Toggle::setMarks(Ref<SceneObject> whileOn, Ref<SceneObject> whileOff)
{
    onMark_ = whileOn;
    offMark_ = whileOff;
    showMarks();
}

void Toggle::join(ToggleGroup& group)
{
    // Leaving first also keeps a toggle that joins the same group twice from being listed twice.
    if (group_)
        std::erase(group_->members_, Ref<Toggle>(this));
    group_ = group;
    group.members_.emplace_back(this);
    if (on_)
        group.switchOffAllBut(this);
}

void Toggle::clicked(const Touch& touch)
{
    // In a group, a click on the toggle that is on leaves it on, though it still counts as a
    // button click.
    if (!on_ || !group_)
        setOn(!on_);
    Button::clicked(touch);
}

void Toggle::showMarks()
{
    if (onMark_)
        onMark_->setActive(on_);
    if (offMark_)
        offMark_->setActive(!on_);
}

Ref<Toggle> ToggleGroup::selected() const
{
    const auto found =
        std::ranges::find_if(members_, [](const Ref<Toggle>& member) { return member && member->isOn(); });
    return found == members_.end() ? nullptr : *found;
}

void ToggleGroup::switchOffAllBut(const Toggle* kept)
{
    // A copy, because a listener may add members.
    for (const Ref<Toggle>& member : std::vector(members_)) {
        if (member && member.get() != kept)
            member->setOn(false);
    }
}

}  // namespace pellion::ui
