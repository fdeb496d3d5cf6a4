#pragma once

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/storage/named_enum.h"

#include <functional>
#include <memory>
#include <optional>
#include <span>

namespace pellion {

class Fields;

template <class T>
concept Record = requires(T record, Fields& fields)
{
    record.fields(fields);
};

/// Names the fields of a file that is not one record of its own.
using FieldList = std::function<void(Fields&)>;

/// Walks the fields of a record. A record lists them once, and that list serves for reading a table, saving,
/// loading and dumping:
///
///     void Opponent::fields(Fields& field)
///     {
///         field("name", name);
///         field("topSpeed", topSpeed, 50, 400);
///         field("looks", looks);  // enumerations, colours, vectors, records and lists of them work alike
///     }
class Fields {
public:
    using Name = std::string_view;

    virtual ~Fields() = default;

    void operator()(Name name, bool& value) { visit(name, value); }
    void operator()(Name name, int& value) { visit(name, value); }
    void operator()(Name name, std::string& value) { visit(name, value); }
    void operator()(Name name, float& value);
    void operator()(Name name, Color& value);  // "#rrggbb" or "#rrggbbaa"
    void operator()(Name name, Vec2& value);   // [x, y]
    void operator()(Name name, Vec3& value);   // [x, y, z]
    void operator()(Name name, std::vector<bool>& flags);

    /// Reading refuses a value outside the range. Saving clamps it, so that the game never writes a file that it
    /// would refuse at the next start.
    void operator()(Name name, int& value, int lowest, int highest);
    void operator()(Name name, float& value, float lowest, float highest);

    template <NamedEnum E>
    void operator()(Name name, E& value, E last = static_cast<E>(enumeratorNames<E>().size() - 1))
    {
        int index = static_cast<int>(value);
        choice(name, index, std::span(enumeratorNames<E>()).first(static_cast<std::size_t>(last) + 1));
        value = static_cast<E>(index);
    }

    template <Record R>
    void operator()(Name name, R& value)
    {
        record(name, [&value](Fields& inner) { value.fields(inner); });
    }

    template <class T>
    void operator()(Name name, std::vector<T>& list)
    {
        std::size_t size = list.size();
        if (!enterList(name, size)) {
            return;
        }
        if (isReading()) {
            list = std::vector<T>(size);
        }
        for (T& element : list) {
            (*this)({}, element);
        }
        leaveList();
    }

    template <class T>
    void operator()(Name name, std::optional<T>& value)
    {
        if (!isPresent(name, value.has_value())) {
            value.reset();
            return;
        }
        (*this)(name, value ? *value : value.emplace());
    }

    template <class T>
    void operator()(Name name, std::shared_ptr<T>& value)
    {
        if (!value) {
            value = std::make_shared<T>();
        }
        (*this)(name, *value);
    }

    /// A nested record whose fields are listed on the spot.
    void record(Name name, const FieldList& list);

    /// When reading, refuses the file unless `holds`. `problem` continues the field's name: "must rise".
    void require(bool holds, Name name, std::string_view problem);

    bool isReading() const { return purpose_ == Purpose::Read; }

protected:
    enum class Purpose { Read, Save, Show };
    using Choices = std::span<const std::string_view>;

    explicit Fields(Purpose purpose) : purpose_(purpose) {}

    // The elements of a list are visited in order, with an empty name.
    virtual void visit(Name name, bool& value) = 0;
    virtual void visit(Name name, int& value) = 0;
    virtual void visit(Name name, float& value) = 0;
    virtual void visit(Name name, std::string& value) = 0;
    virtual void visitChoice(Name name, int& index, Choices) { visit(name, index); }
    virtual bool isPresent(Name name, bool presentInMemory) = 0;
    virtual bool enterList(Name name, std::size_t& size) = 0;
    virtual void leaveList() {}
    virtual bool enterRecord(Name) { return true; }
    virtual void leaveRecord() {}
    virtual std::string pathTo(Name name) const { return std::string(name); }

    [[noreturn]] void refuse(Name name, std::string_view problem) const;

private:
    template <class Number, class Visit>
    void inRange(Name name, Number& value, Number lowest, Number highest, Visit visitValue);
    void choice(Name name, int& index, Choices choices);
    void components(Name name, std::span<float> values);

    Purpose purpose_;
};

}  // namespace pellion
