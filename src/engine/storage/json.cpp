/*
 * Connects field lists with JSON text in both directions, with a tree of JSON values in between.
 * For reading, the whole text is parsed first; JsonReader then walks the tree with a stack of
 * levels, one for each open record or list, and finds fields by name and elements by position.
 * JsonWriter grows a tree in the same manner, with a stack of open containers, and turns it into
 * text at the end. Both need each successful enter to be matched by its leave, or later fields
 * land in the wrong container.
 */
#include "engine/storage/json.h"

#include "engine/base/data_folder.h"
#include "engine/storage/data_error.h"
#include "engine/storage/files.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>

namespace pellion {
namespace {

using Json = nlohmann::ordered_json;

// Reads from a tree it does not own: the levels hold plain pointers into it, so the root must
// outlive the reader.
class JsonReader final : public Fields {
public:
    JsonReader(const Json& root, UnknownFields unknown) : Fields(Purpose::Read), unknown_(unknown)
    {
        // The root's level is opened here and not by enterRecord, which is why readJson has to
        // call leaveRecord itself.
        levels_.emplace_back(&root, "");
        require(root.is_object(), {}, "must be an object");
    }

    void leaveRecord() override
    {
        const Level& level = levels_.back();
        // Unknown fields can be told only on the way out, when the list has asked for all its
        // names. The level is still on the stack here, so the error carries the full path.
        for (const auto& item : level.node->items()) {
            const bool known = std::ranges::find(level.visited, item.key()) != level.visited.end();
            require(known || unknown_ == UnknownFields::Ignore, item.key(), "is not a known field");
        }
        levels_.pop_back();
    }

private:
    struct Level {
        Level(const Json* json, std::string pathToIt) : node(json), path(std::move(pathToIt)) {}

        const Json* node;
        std::string path;
        // Grows only for arrays; pathTo relies on this to tell an element from a field.
        std::size_t elementsTaken = 0;
        std::vector<std::string> visited;
    };

    // Gives the node for the next visit, or null for a field that the text leaves out, in which
    // case the callers leave the value alone. Array elements ignore the name and are handed out in
    // order.
    const Json* take(Name name)
    {
        Level& level = levels_.back();
        if (level.node->is_array()) {
            return &level.node->at(level.elementsTaken++);
        }
        // The name is noted even when it is not found. An optional field is asked for twice, and
        // the second entry does no harm.
        const auto found = level.node->find(level.visited.emplace_back(name));
        return found == level.node->end() ? nullptr : &*found;
    }

    void visit(Name name, bool& value) override
    {
        if (const Json* node = take(name)) {
            require(node->is_boolean(), name, "must be true or false");
            value = node->get<bool>();
        }
    }

    void visit(Name name, int& value) override
    {
        if (const Json* node = take(name)) {
            value = wholeNumber(name, *node);
        }
    }

    void visit(Name name, float& value) override
    {
        if (const Json* node = take(name)) {
            require(node->is_number(), name, "must be a number");
            value = node->get<float>();
        }
    }

    void visit(Name name, std::string& value) override
    {
        if (const Json* node = take(name)) {
            require(node->is_string(), name, "must be a text");
            value = node->get<std::string>();
        }
    }

    void visitChoice(Name name, int& index, Choices choices) override
    {
        const Json* node = take(name);
        if (node && node->is_string()) {
            const auto found = std::ranges::find(choices, node->get<std::string>());
            if (found == choices.end()) {
                refuse(name, fmt::format("must be one of {}", fmt::join(choices, ", ")));
            }
            index = static_cast<int>(found - choices.begin());
        } else if (node) {
            // A number is accepted here as it stands; the range check in Fields::choice follows
            // and refuses one that has no name.
            index = wholeNumber(name, *node);
        }
    }

    int wholeNumber(Name name, const Json& node)
    {
        // A double holds each 32-bit integer exactly, so comparing as double is precise:
        // 3000000000 is refused instead of being cut down to an int. 3.0 is refused too, since it
        // is stored as a floating-point number.
        const bool fits = node.is_number_integer() && node.get<double>() >= std::numeric_limits<int>::min() &&
                          node.get<double>() <= std::numeric_limits<int>::max();
        require(fits, name, "must be a whole number");
        return node.get<int>();
    }

    bool isPresent(Name name, bool presentInMemory) override
    {
        const Json* node = take(name);
        // A null element stays taken, because no visit follows for it.
        if (node && !node->is_null() && levels_.back().node->is_array()) {
            --levels_.back().elementsTaken;  // the visit that follows takes it again
        }
        // Null clears the optional, while a field that is left out keeps whatever is in memory.
        return node ? !node->is_null() : presentInMemory;
    }

    bool enterList(Name name, std::size_t& size) override
    {
        const Json* node = take(name);
        if (node) {
            require(node->is_array(), name, "must be a list");
            size = node->size();
            // The path is built while the parent is still on top of the stack, and the element
            // just taken is already counted in it.
            levels_.emplace_back(node, pathTo(name));
        }
        return node != nullptr;
    }

    void leaveList() override { levels_.pop_back(); }

    bool enterRecord(Name name) override
    {
        const Json* node = take(name);
        if (node) {
            require(node->is_object(), name, "must be an object");
            levels_.emplace_back(node, pathTo(name));
        }
        return node != nullptr;
    }

    std::string pathTo(Name name) const override
    {
        const Level& level = levels_.back();
        // The count is one ahead of the element in hand: after the third element is taken it is 3
        // and the path ends in [2], as in opponents[2].name for a field inside it.
        if (level.elementsTaken > 0) {
            return fmt::format("{}[{}]", level.path, level.elementsTaken - 1);
        }
        return level.path.empty() ? std::string(name) : fmt::format("{}.{}", level.path, name);
    }

    UnknownFields unknown_;
    std::vector<Level> levels_;
};

class JsonWriter final : public Fields {
public:
    // With the purpose Show, numbers outside their range are written as they are, not clamped.
    JsonWriter() : Fields(Purpose::Show) {}

    // Bytes that are not valid UTF-8 become replacement characters; by default dump would throw on
    // them.
    std::string text() const { return root_.dump(-1, ' ', false, Json::error_handler_t::replace); }

private:
    // Returns the value where it now lies in the tree, so that an enter can keep a pointer to it.
    Json& add(Name name, Json value)
    {
        Json& parent = *open_.back();
        if (parent.is_array()) {
            parent.push_back(std::move(value));
            return parent.back();
        }
        return parent[std::string(name)] = std::move(value);
    }

    void visit(Name name, bool& value) override { add(name, value); }
    void visit(Name name, int& value) override { add(name, value); }
    void visit(Name name, std::string& value) override { add(name, value); }

    void visit(Name name, float& value) override
    {
        // By way of its shortest text, so that 0.1f is not written as 0.10000000149.
        const Json number = Json::parse(fmt::format("{}", value), nullptr, false);
        // Infinity and NaN have no form in JSON: their text fails to parse, and null is written
        // instead.
        add(name, number.is_discarded() ? Json() : number);
    }

    bool isPresent(Name name, bool presentInMemory) override
    {
        // An absent optional still appears in the text, as null, which reading turns back into an
        // absent one.
        if (!presentInMemory) {
            add(name, nullptr);
        }
        return presentInMemory;
    }

    bool enterList(Name name, std::size_t&) override
    {
        open_.push_back(&add(name, Json::array()));
        return true;
    }

    bool enterRecord(Name name) override
    {
        open_.push_back(&add(name, Json::object()));
        return true;
    }

    void leaveList() override { open_.pop_back(); }
    void leaveRecord() override { open_.pop_back(); }

    Json root_ = Json::object();
    // Only the innermost container grows while it is open. Its ancestors stay unchanged, so the
    // pointers to the containers inside them remain valid.
    std::vector<Json*> open_{&root_};
};

Json parse(std::string_view text)
{
    // Copying a value recurses, so text from outside must not nest without bound.
    constexpr int deepestNesting = 32;
    const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
        if (depth > deepestNesting) {
            // A DataError is not a Json::exception, so it passes the catch below with its own
            // message.
            throw DataError("the content is nested too deeply");
        }
        return true;
    };
    try {
        return Json::parse(text, limitDepth);
    } catch (const Json::exception& error) {
        throw DataError(error.what());
    }
}

}  // namespace

void readJson(std::string_view text, const FieldList& list, UnknownFields unknown)
{
    const Json root = parse(text);
    JsonReader reader(root, unknown);
    list(reader);
    // Closes the root's level, which checks the outermost object for unknown fields.
    reader.leaveRecord();
}

void readTable(std::string_view fileName, const FieldList& list)
{
    const std::string path = dataPath(fileName);
    // Outside the try, because readFile already puts the path in its message.
    const std::string text = readFile(path);
    try {
        readJson(text, list, UnknownFields::Refuse);
    } catch (const DataError& error) {
        throw DataError(fmt::format("{}: {}", path, error.what()));
    }
}

std::string writeJson(const FieldList& list)
{
    JsonWriter writer;
    list(writer);
    return writer.text();
}

}  // namespace pellion
