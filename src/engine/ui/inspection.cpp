/*
 * Answers questions about the interface by taking a new Survey for each and sifting its widgets. A
 * name or text leads through matches to widgets, controlWidget goes from such a part to the
 * control's own widget, and pressPoint or wheelToward finds where to act on it. The helpers hand
 * round pointers into the survey's list, so these last no longer than the Survey in the calling
 * function.
 */
#include "engine/ui/inspection.h"

#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/text_links.h"
#include "engine/ui/survey.h"
#include "engine/ui/text.h"

#include <algorithm>

namespace pellion::ui {

namespace {

/// Empty for a widget that shows none.
std::string wordsOf(const Widget& widget)
{
    // A faded-out or stopped text counts as no words, so it is neither listed nor found by its
    // text.
    const auto text = widget.object->get<Text>();
    return text && text->isRunning() && text->color.a > 0 ? text->plainText() : "";
}

bool isInSight(const Widget& widget)
{
    // A text may spill out of a rectangle that has no size, and a holder of other widgets needs none.
    return !widget.toScreen.bounds(widget.box).grown(0.01f).overlap(widget.clip).empty();
}

/// The scroll view whose content it is part of, if that view is in sight.
const Widget* scrollViewRound(const Survey& survey, const Widget& widget)
{
    // The search starts at the parent, so a scroll view is not taken for its own content; a nested
    // one finds the view outside it.
    const auto parent = widget.object->parent();
    const auto view = parent ? parent->getInParents<ScrollView>() : nullptr;
    if (!view)
        return nullptr;
    const auto found = std::ranges::find(survey.widgets(), &view->object(), &Widget::object);
    return found != survey.widgets().end() && isInSight(*found) ? &*found : nullptr;
}

/// Those of that name first, then those that show that text; each kind from the top layer down.
std::vector<const Widget*> matches(const Survey& survey, const std::string& what)
{
    std::vector<const Widget*> found;
    for (auto it = survey.widgets().rbegin(); it != survey.widgets().rend(); ++it) {
        const Widget& widget = *it;
        // An empty `what` can match a nameless object, but not all those that show no text.
        if (widget.object->name == what || (!what.empty() && wordsOf(widget) == what))
            found.push_back(&widget);
    }
    // The partition must be stable to keep the top layer first within each kind. For "Play", an
    // object of that name comes before a label reading "Play", even one on a higher layer.
    std::stable_partition(found.begin(), found.end(),
                          [&what](const Widget* widget) { return widget->object->name == what; });
    return found;
}

/// The widget of the control that a tap on this one is meant for. A scroll view's plain content is not for tapping.
const Widget* controlWidget(const Survey& survey, const Widget& widget)
{
    if (!widget.control)
        return nullptr;
    if (&widget.control->object() == widget.object)
        return &widget;
    if (dynamic_cast<ScrollView*>(widget.control))
        return nullptr;
    return &*std::ranges::find(survey.widgets(), &widget.control->object(), &Widget::object);
}

std::optional<Vec2> linkPoint(const Survey& survey, const Widget& widget, const std::string& label)
{
    const auto links = widget.object->get<TextLinks>();
    const auto point = links && links->answers() ? links->pointOn(widget.box, label) : std::nullopt;
    // The point counts only if the hit test there finds these very links, so a covered link gives
    // none.
    if (point && survey.controlAt(widget.toScreen.apply(*point)) == links.get())
        return widget.toScreen.apply(*point);
    return std::nullopt;
}

std::optional<Vec2> pressPoint(const Survey& survey, const Widget& widget)
{
    // A text with links is aimed at its first link, since a tap on the words beside it would miss.
    // Failing that, the widget is pressed like any other.
    if (const auto text = widget.object->get<Text>(); text && !text->styled().links.empty()) {
        if (const auto point = linkPoint(survey, widget, text->styled().links.front().label))
            return point;
    }
    return survey.pressPoint(widget);
}

std::optional<WheelTurn> wheelToward(const Survey& survey, const Widget& widget)
{
    const Widget* window = scrollViewRound(survey, widget);
    // The widget must have a control; both callers see to that.
    if (!window || !widget.control->answers())
        return std::nullopt;

    const Vec2 target = widget.toScreen.apply(widget.box.centre());
    const Vec2 middle = window->visibleBox().centre();
    const auto view = window->object->get<ScrollView>();
    // The wheel goes to whatever lies under the pointer and from there outward, so the view's
    // middle must show a control that is part of this view, or the turn would end up elsewhere.
    const Widget* underWheel = survey.widgetAt(middle);
    if (window->visibleBox().contains(target) || !view->answers() || !underWheel || !underWheel->control ||
        !underWheel->object->isUnder(*window->object))
        return std::nullopt;

    // Measured in the view's own units, so the canvas scale drops out. In a view that scrolls
    // vertically, a target 300 units below the middle with a wheelStep of 60 gives -300 / 60 = -5
    // notches, and 0 across.
    const Vec2 distance = window->toScreen.undo(target) - window->toScreen.undo(middle);
    return WheelTurn{middle, distance * Vec2(view->horizontal, view->vertical) / view->wheelStep};
}

}  // namespace

std::vector<std::string> visibleTexts()
{
    const Survey survey;
    std::vector<std::string> texts;
    for (const Widget& widget : survey.widgets()) {
        if (std::string words = wordsOf(widget); !words.empty() && isInSight(widget))
            texts.push_back(std::move(words));
    }
    return texts;
}

std::vector<std::string> tappableNames()
{
    const Survey survey;
    std::vector<std::string> names;
    for (const Widget& widget : survey.widgets()) {
        const std::string& name = widget.object->name;
        // A name is listed once, but a namesake that can't be reached doesn't use it up: the next
        // one is still tried.
        if (!widget.control || &widget.control->object() != widget.object || std::ranges::count(names, name) > 0)
            continue;
        if (pressPoint(survey, widget) || wheelToward(survey, widget))
            names.push_back(name);
    }
    return names;
}

bool isShown(const std::string& what)
{
    const Survey survey;
    return std::ranges::any_of(matches(survey, what), [&survey](const Widget* widget) {
        return isInSight(*widget) || scrollViewRound(survey, *widget);
    });
}

std::optional<Vec2> tapPoint(const std::string& what)
{
    const Survey survey;
    // One match that is covered or unusable doesn't settle it; the next may still offer a point.
    for (const Widget* match : matches(survey, what)) {
        const Widget* widget = controlWidget(survey, *match);
        if (const auto point = widget ? pressPoint(survey, *widget) : std::nullopt)
            return point;
    }
    // Link labels come last, as they are parts of a text that matches compares only as a whole.
    for (const Widget& widget : survey.widgets()) {
        if (const auto point = linkPoint(survey, widget, what))
            return point;
    }
    return std::nullopt;
}

std::optional<WheelTurn> scrollToward(const std::string& what)
{
    const Survey survey;
    for (const Widget* match : matches(survey, what)) {
        const Widget* widget = controlWidget(survey, *match);
        if (const auto turn = widget ? wheelToward(survey, *widget) : std::nullopt)
            return turn;
    }
    return std::nullopt;
}

}  // namespace pellion::ui
