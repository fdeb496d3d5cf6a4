/*
 * Animates the colour, opacity, fill, scroll position and text of widgets. Single numbers go
 * through tweenNumber(), which interpolates from the value read when the tween begins;
 * tweenField() adapts a plain member to it. A string does not fit in a tween's start value, so
 * tweenText() keeps the old text beside it and has partlyTyped() build each text in between.
 */
#include "engine/tween/widget_tweens.h"

#include "engine/base/random.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace pellion {
namespace {

Tween& tweenNumber(const Tracked& target, std::string_view property, std::function<float()> get,
                   std::function<void(float)> set, float to, float duration)
{
    const auto read = [get] { return Vec4(get()); };
    const auto write = [set, to](Vec4 start, float progress) { set(std::lerp(start.x, to, progress)); };
    return Tween::make(target, duration, {property, read, write});
}

/// `field` belongs to `target`.
Tween& tweenField(const Tracked& target, std::string_view property, float& field, float to, float duration)
{
    // Refers into `target`, which is fine as long as the tween calls this only while `target`
    // exists.
    const auto get = [&field] { return field; };
    const auto set = [&field](float value) { field = value; };
    return tweenNumber(target, property, get, set, to, duration);
}

/// The offset after each character of UTF-8 text, counting the tags before it as part of it.
std::vector<std::size_t> characterEnds(const std::string& text)
{
    // For "a<b>é" the result is 0, 1, 6: the three bytes of the tag go with the two of the é. Tags
    // after the last character get no entry, and a '<' that is never closed counts as a character.
    std::vector<std::size_t> ends{0};
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t tagEnd = text[at] == '<' ? text.find('>', at) : text.npos;
        if (tagEnd != text.npos) {
            at = tagEnd + 1;
            continue;
        }
        do {
            // Bytes of the form 10xxxxxx continue a character, so no offset falls inside one.
            ++at;
        } while (at < text.size() && (text[at] & 0xc0) == 0x80);
        ends.push_back(at);
    }
    return ends;
}

std::string partlyTyped(const std::string& old, const std::string& wanted, float progress, Untyped untyped)
{
    // An ease that overshoots can leave the range from 0 to 1; returning here keeps the indices
    // below within bounds. It also brings in any tags after the last character, which the cuts
    // below leave out.
    if (progress <= 0 || progress >= 1)
        return progress <= 0 ? old : wanted;

    const auto ends = characterEnds(wanted);
    const std::size_t count = ends.size() - 1;
    // Halfway through typing "Hello" over "Goodbye!", 2.5 rounds to 3 typed characters and 4 of
    // the 8 old ones are gone, which gives "Helbye!".
    const auto typed = static_cast<std::size_t>(std::lround(progress * static_cast<float>(count)));
    std::string text = wanted.substr(0, ends[typed]);

    if (untyped == Untyped::Numerals) {
        // One digit for each character still missing, drawn anew at every write, so the digits
        // keep changing until they are typed over.
        for (std::size_t i = typed; i < count; ++i)
            text += static_cast<char>('0' + effectsRandom().range(0, 10));
        return text;
    }

    // The old text gives way at the same pace, so that it is gone when the new one is whole.
    const auto oldEnds = characterEnds(old);
    const auto gone = static_cast<std::size_t>(std::lround(progress * static_cast<float>(oldEnds.size() - 1)));
    return text + old.substr(oldEnds[gone]);
}

}  // namespace

Tween& tweenColor(ui::Graphic& graphic, Color to, float duration)
{
    const auto read = [&graphic] { return graphic.color.rgba(); };
    const auto write = [&graphic, to](Vec4 start, float progress) {
        // Alpha is mixed along with the other three components.
        const Vec4 mixed = glm::mix(start, to.rgba(), progress);
        graphic.color = {mixed.r, mixed.g, mixed.b, mixed.a};
    };
    return Tween::make(graphic, duration, {"color", read, write});
}

Tween& tweenAlpha(ui::Graphic& graphic, float to, float duration)
{
    return tweenField(graphic, "alpha", graphic.color.a, to, duration);
}

Tween& tweenAlpha(ui::Group& group, float to, float duration)
{
    return tweenField(group, "alpha", group.opacity, to, duration);
}

Tween& tweenFill(ui::Image& image, float to, float duration)
{
    return tweenField(image, "fill", image.fillAmount, to, duration);
}

Tween& tweenScrollX(ui::ScrollView& view, float to, float duration)
{
    const auto get = [&view] { return view.position().x; };
    const auto set = [&view](float share) { view.setHorizontalPosition(share); };
    return tweenNumber(view, "scroll", get, set, to, duration);
}

Tween& tweenText(ui::Text& label, std::string to, float duration, Untyped untyped)
{
    // Shared by the two closures: read fills it when the tween begins, and write needs it from
    // then on.
    const auto old = std::make_shared<std::string>();
    const auto read = [&label, old] {
        *old = label.text;
        // Only a placeholder, as write ignores the start value.
        return Vec4(0);
    };
    const auto write = [&label, old, to = std::move(to), untyped](Vec4, float progress) {
        label.text = partlyTyped(*old, to, progress, untyped);
    };
    return Tween::make(label, duration, {"text", read, write});
}

}  // namespace pellion
