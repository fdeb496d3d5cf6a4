/*
 * Splits marked-up text into characters that each carry a complete style, and collects the plain
 * text and the links beside them. `read` goes through the text once: what `applyTag` accepts
 * changes `style_`, and everything else passes through `copyCharacter`, which stamps the current
 * style on it. A reader serves a single text, since `read` moves its result out.
 */
#include "engine/ui/text/markup.h"

#include "engine/storage/number_parsing.h"

#include <bit>
#include <cstdint>

namespace pellion::ui {

namespace {

constexpr char32_t replacementCharacter = 0xFFFD;

/// Removes the first character from the text, which must not be empty.
char32_t takeCharacter(std::string_view& text)
{
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the length of the sequence: none for ASCII, two to four for a
    // longer one. A single one marks a continuation byte that has no lead.
    const int length = std::countl_one(lead);
    if (length == 0) {
        return lead;
    }
    if (length == 1 || length > 4) {
        return replacementCharacter;
    }
    // Keeps the payload bits of the lead. For E2 82 AC that is 2, then 2 * 64 + 2 = 130, then 130
    // * 64 + 44 = 8364, the euro sign.
    char32_t code = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks the sequence stays in the text, so reading resumes with it and no
        // following character is lost.
        if (text.empty() || (text.front() & 0xC0) != 0x80) {
            return replacementCharacter;
        }
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return code;
}

std::optional<Color> colorNamed(std::string_view text)
{
    static constexpr std::pair<std::string_view, std::string_view> names[] = {
        {"white", "#FFFFFF"}, {"black", "#000000"},  {"grey", "#808080"},   {"red", "#FF4040"},  {"green", "#40E060"},
        {"blue", "#4080FF"},  {"yellow", "#FFE030"}, {"orange", "#FF9020"}, {"cyan", "#30E0FF"},
    };
    // A known name is swapped for its digits, and other text reaches `parseColor` as it is. An
    // empty result makes `applyTag` refuse the tag.
    for (const auto& [name, digits] : names) {
        if (text == name) {
            text = digits;
        }
    }
    return parseColor(text);
}

class MarkupReader {
public:
    StyledText read(std::string_view markup)
    {
        while (!markup.empty()) {
            // After a refusal only the '<' is copied and the rest is read afresh, so in "<<s>" the
            // second bracket still opens a tag.
            const size_t tagEnd = markup.front() == '<' ? markup.find('>') : std::string_view::npos;
            if (tagEnd != std::string_view::npos && applyTag(markup.substr(1, tagEnd - 1))) {
                markup.remove_prefix(tagEnd + 1);
            } else {
                copyCharacter(markup);
            }
        }
        return std::move(result_);
    }

private:
    void copyCharacter(std::string_view& markup)
    {
        const std::string_view before = markup;
        style_.code = takeCharacter(markup);
        result_.characters.push_back(style_);

        // The bytes that `takeCharacter` removed. They are copied unchanged, so `plain` keeps
        // malformed input where `characters` holds the replacement character.
        const std::string_view bytes = before.substr(0, before.size() - markup.size());
        result_.plain += bytes;
        if (style_.link >= 0) {
            result_.links.back().label += bytes;
        }
    }

    bool applyTag(std::string_view tag)
    {
        const size_t equals = tag.find('=');
        const std::string_view name = tag.substr(0, equals);
        std::string_view value = equals == std::string_view::npos ? "" : tag.substr(equals + 1);
        // The length check stops a lone quote from counting as both the opening and the closing
        // one.
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
            value = value.substr(1, value.size() - 2);
        }

        if (tag == "s" || tag == "/s") {
            style_.struck = tag == "s";
        } else if (tag == "u" || tag == "/u") {
            style_.underlined = tag == "u";
        } else if (name == "link") {
            // The index is taken before the push, so it points at the new link. The open link is
            // thus the last in the list, which `copyCharacter` relies on when it extends the
            // label.
            style_.link = static_cast<int>(result_.links.size());
            result_.links.push_back({std::string(value), ""});
        } else if (tag == "/link") {
            style_.link = -1;
        } else if (name == "color" && colorNamed(value)) {
            // The outer colour, which may be none, returns at the closing tag: after red inside
            // green, the text goes on in green. A closing tag with nothing to close is still left
            // out of the text.
            outerColors_.push_back(style_.color);
            style_.color = colorNamed(value);
        } else if (tag == "/color") {
            if (!outerColors_.empty()) {
                style_.color = outerColors_.back();
                outerColors_.pop_back();
            }
        } else {
            return false;
        }
        return true;
    }

    StyledText result_;
    StyledCharacter style_;
    std::vector<std::optional<Color>> outerColors_;
};

}  // namespace

StyledText parseMarkup(std::string_view markup)
{
    return MarkupReader().read(markup);
}

}  // namespace pellion::ui
