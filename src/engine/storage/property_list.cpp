/*
 * Turns the text of an XML property list into a tree of typed values and back. Reading goes from
 * `parsePropertyList` into `readDictionary` and `readValue`, which call each other down the tree
 * and throw a DataError at the first thing they do not accept. Writing visits the same tree with
 * an `ElementWriter` for each level. The accessors in between hand out references into the tree
 * and check the type or the key on the way.
 */
#include "engine/storage/property_list.h"

#include "engine/storage/data_error.h"
#include "engine/storage/number_parsing.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <algorithm>
#include <sstream>
#include <utility>

namespace pellion {
namespace {

// The root dictionary is at depth 0 and its values at 1. A dictionary at depth 32 is still read,
// but a value inside it would be at 33 and is refused, even a plain number.
constexpr int deepestNesting = 32;  // the reader recurses
constexpr const char* documentType =
    R"(plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd")";

PropertyValue readValue(pugi::xml_node element, int depth);

PropertyDictionary readDictionary(pugi::xml_node element, int depth)
{
    PropertyDictionary dictionary;
    // Children come in pairs, a key and then its value, so each step skips two. Stray text between
    // them is a node without a name and fails the key test; a repeated key is refused too, as
    // `set` would silently replace the first value.
    for (auto key = element.first_child(); key; key = key.next_sibling().next_sibling()) {
        if (key.name() != std::string_view("key") || dictionary.contains(key.text().get())) {
            throw DataError("a dictionary has a value without a key of its own");
        }
        // After a last key without a value this passes a null node, whose empty name `readValue`
        // refuses as an unknown type.
        dictionary.set(key.text().get(), readValue(key.next_sibling(), depth + 1));
    }
    return dictionary;
}

PropertyValue readValue(pugi::xml_node element, int depth)
{
    const std::string_view type = element.name();
    const std::string text = element.text().get();
    // Tested before the type, so that no deeper call is made once the limit is passed.
    if (depth > deepestNesting) {
        throw DataError("it is nested too deeply");
    }
    if (type == "string") {
        return text;
    }
    if (type == "integer") {
        return parseInteger(text);
    }
    if (type == "real") {
        return parseReal(text);
    }
    // A boolean has no text; the element's name is its value.
    if (type == "true" || type == "false") {
        return type == "true";
    }
    if (type == "date") {
        return PropertyDate{text};
    }
    if (type == "dict") {
        return readDictionary(element, depth);
    }
    if (type != "array") {
        throw DataError(fmt::format("<{:.40}> is not a property-list value", type));
    }
    PropertyArray array;
    for (const auto child : element.children()) {
        array.push_back(readValue(child, depth + 1));
    }
    return array;
}

/// Appends a value's element to `parent`.
struct ElementWriter {
    pugi::xml_node parent;

    void append(const char* type, const std::string& text) { parent.append_child(type).text().set(text.c_str()); }

    void operator()(const std::string& text) { append("string", text); }
    void operator()(int number) { append("integer", std::to_string(number)); }
    // Gives the shortest text that reads back as the same float: 0.1f becomes 0.1, not
    // 0.100000001.
    void operator()(float number) { append("real", fmt::format("{}", number)); }
    void operator()(bool flag) { parent.append_child(flag ? "true" : "false"); }
    void operator()(const PropertyDate& date) { append("date", date.iso8601); }

    void operator()(const PropertyDictionary& dictionary)
    {
        // A writer of its own for the new element puts the entries inside it. Each key is followed
        // at once by its value, the pairing that `readDictionary` relies on: an entry a with the
        // number 5 becomes a key element a, then an integer element 5.
        ElementWriter inner{parent.append_child("dict")};
        for (const auto& [key, value] : dictionary.entries()) {
            inner.append("key", key);
            std::visit(inner, value.variant());
        }
    }

    void operator()(const PropertyArray& array)
    {
        ElementWriter inner{parent.append_child("array")};
        for (const PropertyValue& value : array) {
            std::visit(inner, value.variant());
        }
    }
};

// Containers give a fixed word instead of their contents, so describing a value never recurses.
struct Describer {
    std::string operator()(const std::string& text) const { return text; }
    std::string operator()(int number) const { return std::to_string(number); }
    std::string operator()(float number) const { return fmt::format("{}", number); }
    std::string operator()(bool flag) const { return flag ? "True" : "False"; }
    std::string operator()(const PropertyDate& date) const { return date.iso8601; }
    std::string operator()(const PropertyDictionary&) const { return "(dictionary)"; }
    std::string operator()(const PropertyArray&) const { return "(array)"; }
};

}  // namespace

bool PropertyDictionary::empty() const
{
    return entries_.empty();
}

// Searches from the front, so the time grows with the number of entries; the list keeps document
// order rather than sorting by key.
const PropertyValue* PropertyDictionary::find(std::string_view key) const
{
    const auto found = std::ranges::find(entries_, key, &PropertyEntry::key);
    return found == entries_.end() ? nullptr : &found->value;
}

// `as_const` selects the const overload; without it this would call itself forever. Casting const
// away is allowed because the dictionary itself is not const here. The other non-const accessors
// work the same way.
PropertyValue* PropertyDictionary::find(std::string_view key)
{
    return const_cast<PropertyValue*>(std::as_const(*this).find(key));
}

const PropertyValue& PropertyDictionary::at(std::string_view key) const
{
    if (const PropertyValue* value = find(key)) {
        return *value;
    }
    throw DataError(fmt::format("the key \"{}\" is missing", key));
}

PropertyValue& PropertyDictionary::at(std::string_view key)
{
    return const_cast<PropertyValue&>(std::as_const(*this).at(key));
}

// A key that exists keeps its place in the order, and references to its value now see the new one.
PropertyValue& PropertyDictionary::set(std::string_view key, PropertyValue value)
{
    if (PropertyValue* existing = find(key)) {
        return *existing = std::move(value);
    }
    entries_.push_back({std::string(key), std::move(value)});
    return entries_.back().value;
}

// `typeName` serves the message alone; the check is made on `T`. The described value is cut to 40
// characters there, so a long text does not flood the log.
template <class T>
const T& PropertyValue::as(std::string_view typeName) const
{
    if (const T* value = std::get_if<T>(&value_)) {
        return *value;
    }
    throw DataError(fmt::format("the value {:.40} should be of type <{}>", describe(), typeName));
}

const std::string& PropertyValue::text() const
{
    return as<std::string>("string");
}

int PropertyValue::integer() const
{
    return as<int>("integer");
}

bool PropertyValue::boolean() const
{
    return as<bool>("true");
}

const PropertyArray& PropertyValue::array() const
{
    return as<PropertyArray>("array");
}

const PropertyDictionary& PropertyValue::dictionary() const
{
    return as<PropertyDictionary>("dict");
}

PropertyDictionary& PropertyValue::dictionary()
{
    return const_cast<PropertyDictionary&>(std::as_const(*this).dictionary());
}

// Accepts a text value only: one that already holds an integer is refused by `text()`.
int PropertyValue::integerOfText() const
{
    return parseInteger(text());
}

std::string PropertyValue::describe() const
{
    return std::visit(Describer{}, value_);
}

PropertyDictionary parsePropertyList(std::string_view xml)
{
    pugi::xml_document document;
    if (const auto result = document.load_buffer(xml.data(), xml.size()); !result) {
        throw DataError(fmt::format("its XML is broken at byte {}: {}", result.offset, result.description()));
    }
    // A missing element gives a null node, whose names and attributes read as empty, so one test
    // below covers a wrong root, a wrong version and an empty list.
    const auto plist = document.child("plist");
    const auto root = plist.first_child();
    const bool holdsOneDictionary = root.name() == std::string_view("dict") && !root.next_sibling();
    if (plist.attribute("version").value() != std::string_view("1.0") || !holdsOneDictionary) {
        throw DataError("it is not a version 1.0 property list holding one dictionary");
    }
    // The result owns copies of all its text, so it outlives `document`.
    return readDictionary(root, 0);
}

std::string writePropertyList(const PropertyDictionary& root)
{
    pugi::xml_document document;
    // Nodes are saved in the order they are appended, so the declaration and the document type
    // must come before the root element.
    auto declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "UTF-8";
    document.append_child(pugi::node_doctype).set_value(documentType);
    auto plist = document.append_child("plist");
    plist.append_attribute("version") = "1.0";
    ElementWriter{plist}(root);

    std::ostringstream xml;
    document.save(xml, "\t", pugi::format_default | pugi::format_write_bom, pugi::encoding_utf8);
    return xml.str();
}

}  // namespace pellion
