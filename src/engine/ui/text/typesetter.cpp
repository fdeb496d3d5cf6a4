/*
 * Turns styled text into positioned characters. The constructor works out the advances once, in
 * ems, so that trying another size only means breaking the lines again. `run` calls `setSize`
 * until the text fits or gets too small, and `place` then turns the lines of the last attempt into
 * positions.
 */
#include "engine/ui/text/typesetter.h"

#include <algorithm>
#include <limits>

namespace pellion::ui {

namespace {

constexpr float smallestShare = 0.3f;  // of the asked size, when shrinking
constexpr float shrinkStep = 0.95f;
constexpr float tolerance = 0.01f;  // units; a text still fits a box made from its own extent

// A half-open range of characters. Spaces at its end count in neither `end` nor `width`, so they
// don't disturb the alignment.
struct Line {
    size_t begin = 0;
    size_t end = 0;
    float width = 0;  // ems
};

class Typesetter {
public:
    Typesetter(const StyledText& text, const TypeSettings& settings) : text_(text.characters), settings_(settings)
    {
        for (size_t i = 0; i < text_.size(); ++i) {
            // Kerning towards the next character is part of the left one's advance; the last
            // character has none.
            const float kerning = i + 1 < text_.size() ? settings.font->kerning(text_[i].code, text_[i + 1].code) : 0;
            advances_.push_back(settings.font->advance(text_[i].code) + kerning + settings.letterSpacing);
        }
    }

    TypesetText run()
    {
        setSize(settings_.size);
        // Stops before a step would reach the smallest share. That allows 23 steps, to about 0.307
        // of the asked size; text that still does not fit is placed at that size.
        while (settings_.shrinkToFit && !fits() && size_ * shrinkStep > settings_.size * smallestShare) {
            setSize(size_ * shrinkStep);
        }
        return place();
    }

private:
    void setSize(float size)
    {
        size_ = size;
        splitWord_ = false;
        lines_.clear();
        // The limit is in ems like the advances: 240 units at size 24 make about 10 ems. Without
        // wrapping, only line feeds break lines.
        const float limit = settings_.wrap ? (settings_.area.x + tolerance) / size : std::numeric_limits<float>::max();
        for (size_t begin = 0; begin < text_.size();) {
            begin = breakLine(begin, limit);
        }
    }

    /// Adds the line that starts at `begin`, and returns where the next one starts.
    size_t breakLine(size_t begin, float limit)
    {
        Line line{begin, begin, 0};
        // The line as it stood at the latest space, to fall back on when the word after it does
        // not fit.
        Line upToLastSpace = line;
        size_t wordStart = begin;
        float pen = 0;
        for (size_t i = begin; i < text_.size(); ++i) {
            if (text_[i].code == '\n') {
                lines_.push_back(line);
                return i + 1;
            }
            pen += advances_[i];
            if (text_[i].code == ' ') {
                upToLastSpace = line;
                wordStart = i + 1;
                continue;
            }
            // The spacing after the last character is not part of the line's width.
            const float width = pen - settings_.letterSpacing;
            // The first visible character is accepted however wide it is. Otherwise a narrow area
            // would yield empty lines and `setSize` would not get any further.
            if (width > limit && line.end > begin) {
                // If "to the" overflows at the "e", the line becomes "to" and the next starts at
                // the "t" of "the". Without a space the break falls inside the word, and
                // `splitWord_` makes `fits` fail so that shrinking goes on.
                const bool hasSpace = upToLastSpace.end > begin;
                splitWord_ = splitWord_ || !hasSpace;
                lines_.push_back(hasSpace ? upToLastSpace : line);
                return hasSpace ? wordStart : i;
            }
            line = {begin, i + 1, width};
        }
        lines_.push_back(line);
        return text_.size();
    }

    Vec2 extent() const
    {
        float widest = 0;
        for (const Line& line : lines_) {
            widest = std::max(widest, line.width);
        }
        return Vec2(widest, static_cast<float>(lines_.size()) * settings_.lineSpacing) * size_;
    }

    bool fits() const
    {
        // The air above the first line and below the last may stick out.
        const float air = (settings_.lineSpacing - settings_.font->capHeight()) * size_;
        // With a spacing of 1.2, capitals of 0.7 and size 24, the air is 12 units: two lines have
        // an extent of 57.6 but fit a height of 45.6.
        const Vec2 excess = extent() - Vec2(0, air) - settings_.area;
        return !splitWord_ && excess.x <= tolerance && excess.y <= tolerance;
    }

    TypesetText place() const
    {
        TypesetText result{{}, size_, extent()};
        // Heights grow upwards, so an alignment of 0 rests the block on the area's bottom and 1
        // hangs it from the top.
        const float top = result.extent.y + (settings_.area.y - result.extent.y) * settings_.alignment.y;
        // Centres capitals in the line: at 1.2, 0.7 and size 24 the baseline lies 22.8 below the
        // top, leaving 6 units above the capitals and 6 below the baseline.
        float baseline = top - (settings_.lineSpacing + settings_.font->capHeight()) * size_ / 2;
        for (const Line& line : lines_) {
            float x = (settings_.area.x - line.width * size_) * settings_.alignment.x;
            // Line feeds and the spaces at a break lie outside the ranges, so the result can hold
            // fewer characters than the text.
            for (size_t i = line.begin; i < line.end; ++i) {
                result.characters.push_back({text_[i], {x, baseline}, advances_[i] * size_});
                x += advances_[i] * size_;
            }
            baseline -= settings_.lineSpacing * size_;
        }
        return result;
    }

    const std::vector<StyledCharacter>& text_;
    const TypeSettings& settings_;
    std::vector<float> advances_;  // ems
    std::vector<Line> lines_;
    float size_ = 0;
    bool splitWord_ = false;
};

}  // namespace

TypesetText typeset(const StyledText& text, const TypeSettings& settings)
{
    return Typesetter(text, settings).run();
}

}  // namespace pellion::ui
