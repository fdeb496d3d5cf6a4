/*
 * Checks that one list of fields can drive three formats: readJson fills a struct from a table,
 * encodeRecords and decodeRecords carry it through a save, and writeJson dumps it. Wheel and Cart
 * are the sample structs, nested so that error paths such as wheels[1].spokes can be checked. The
 * remaining tests feed damaged or extreme input to the record, property list and date readers. Bad
 * records and property lists must end in a DataError, while a bad date yields an empty result.
 */
#include "engine/storage/data_error.h"
#include "engine/storage/json.h"
#include "engine/storage/local_date.h"
#include "engine/storage/property_list.h"
#include "engine/storage/record_file.h"

#include <gmock/gmock.h>

namespace pellion {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// The order matters: tables spell the names, but the dump below shows the position, so Wet comes
// out as 1 and Slick as 0.
PELLION_NAMED_ENUM(Tyre, Slick, Wet)

struct Wheel {
    Tyre tyre = Tyre::Slick;
    int spokes = 5;

    void fields(Fields& field)
    {
        field("tyre", tyre);
        // The bounds are inclusive for a table, which gets an error outside them, whereas a save
        // brings 99 back as 40.
        field("spokes", spokes, 3, 40);
    }
};

struct Cart {
    std::string name;
    float mass = 0;
    Color paint;
    Vec3 size{0};
    std::vector<Wheel> wheels;
    std::optional<Wheel> spare;

    // The returned function holds a pointer to this cart and no copy, so the cart must outlive it.
    // Calls such as decodeRecords(bytes, 1, Cart().list()) are fine because the temporary lives
    // until the whole expression ends.
    FieldList list()
    {
        return [this](Fields& field) {
            field("name", name);
            field("mass", mass);
            field("paint", paint);
            field("size", size);
            field("wheels", wheels);
            field("spare", spare);
        };
    }
};

Cart sampleCart()
{
    Cart cart;
    // Keys left out keep the struct's defaults: the first wheel becomes Wet with 5 spokes, the
    // second Slick with 32, and spare stays empty.
    readJson(R"({"name": "Old", "mass": 0.1, "paint": "#ff8000", "size": [1, 2, 3],
                 "wheels": [{"tyre": "Wet"}, {"spokes": 32}]})",
             cart.list());
    return cart;
}

TEST(FieldLists, OneListServesTheTableTheSaveAndTheDump)
{
    Cart loaded;
    // The saved cart has no spare, so filling it here proves that loading clears an optional that
    // was set before; the dump must then say null.
    loaded.spare.emplace();
    decodeRecords(encodeRecords(1, sampleCart().list()), 1, loaded.list());

    // The colour was read without an alpha and is written with a full one, ff. The 0.1 must come
    // back as the same short text after passing through a float.
    EXPECT_EQ(writeJson(loaded.list()), R"({"name":"Old","mass":0.1,"paint":"#ff8000ff","size":[1,2,3],)"
                                        R"("wheels":[{"tyre":1,"spokes":5},{"tyre":0,"spokes":32}],"spare":null})");
}

TEST(FieldLists, ATableErrorNamesTheField)
{
    // Pairs a faulty table with a part of the message it must raise. The empty first wheel in the
    // first case is valid, so the error has to carry index 1 and not 0.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"wheels": [{}, {"spokes": 2}]})", "wheels[1].spokes is 2, outside 3 to 40"},
        {R"({"wheels": [{"tyre": "Flat"}]})", "wheels[0].tyre must be one of Slick, Wet"},
        {R"({"wheels": [{"spokes": 3.5}]})", "wheels[0].spokes must be a whole number"},
        {R"({"wheels": [7]})", "wheels[0] must be an object"},
        {R"({"spare": {"spoks": 3}})", "spare.spoks is not a known field"},
        {R"({"paint": "red"})", "paint must be a colour"},
        {R"({"size": [1]})", "size must hold 3 numbers"},
        {R"({"name": )", "line 1"},
    };
    for (const auto& [text, message] : cases) {
        // Captured by name, as clang 14 cannot capture a structured binding.
        EXPECT_THAT([text = text] { readJson(text, Cart().list()); }, ThrowsMessage<DataError>(HasSubstr(message)));
    }
}

TEST(RecordFile, EveryCutAndEveryFlippedByteIsRefusedAndSoIsANewerVersion)
{
    const std::string good = encodeRecords(1, sampleCart().list());
    // Flips a single bit of byte i, then keeps only the first i bytes. The cuts run from an empty
    // file to one that lacks just its last byte.
    for (std::size_t i = 0; i < good.size(); ++i) {
        std::string garbled = good;
        garbled[i] ^= 0x10;
        EXPECT_THROW(decodeRecords(garbled, 1, Cart().list()), DataError) << i;
        EXPECT_THROW(decodeRecords(good.substr(0, i), 1, Cart().list()), DataError) << i;
    }
    // Written as version 2 and read by a reader that knows version 1; the content is otherwise
    // intact.
    EXPECT_THROW(decodeRecords(encodeRecords(2, sampleCart().list()), 1, Cart().list()), DataError);
}

TEST(RecordFile, AHugeCountIsRefusedBeforeAnythingIsAllocated)
{
    // Still fits an int, whose largest value is 2,147,483,647. The bytes hold this number alone,
    // while Cart's list starts by asking for the string name.
    int count = 2'000'000'000;
    const std::string bytes = encodeRecords(1, [&](Fields& field) { field("count", count); });
    EXPECT_THAT([&] { decodeRecords(bytes, 1, Cart().list()); }, ThrowsMessage<DataError>(HasSubstr("longer")));
}

TEST(RecordFile, AValueOutOfRangeIsSavedAsOneThatLoads)
{
    Cart cart = sampleCart();
    // A NaN comes back as 0 and 99 spokes as the upper bound 40, so one odd value does not cost
    // the player the whole save.
    cart.mass = NAN;
    cart.wheels[0].spokes = 99;
    Cart loaded;
    decodeRecords(encodeRecords(1, cart.list()), 1, loaded.list());

    EXPECT_EQ(loaded.mass, 0);
    EXPECT_EQ(loaded.wheels[0].spokes, 40);
}

TEST(PropertyList, KeepsOrderAndTypesThroughWritingAndReading)
{
    PropertyDictionary table;
    // Set after "z", so a container sorted by key would put it first and fail the check on
    // front().
    table.set("z", "12 <&>");
    table.set("a", PropertyArray{-7, 2.5f, true, PropertyDate{"2020-01-02T03:04:05Z"}, PropertyDictionary{}});
    const std::string xml = writePropertyList(table);
    const PropertyDictionary read = parsePropertyList(xml);

    EXPECT_THAT(xml, testing::StartsWith("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    EXPECT_EQ(read.entries().front().value.text(), "12 <&>");
    EXPECT_EQ(read.at("a").array().at(0).integer(), -7);
    // Reading a value as another type throws and does not convert: -7 has no text.
    EXPECT_THROW(read.at("a").array().at(0).text(), DataError);
    // Writing the parsed table again must give identical bytes, which covers the real, the
    // boolean, the date and the empty dictionary without a check for each.
    EXPECT_EQ(writePropertyList(read), xml);
}

TEST(PropertyList, RefusesWhatIsNotOne)
{
    std::string deep;
    for (int i = 0; i < 100; ++i) {
        // Each pass wraps the text once more, giving 100 balanced levels, so the nesting depth is
        // the only thing left to refuse.
        deep = "<array>" + deep + "</array>";
    }
    // In order: a key without a value, a value without a key, an integer one above the int range,
    // a real that is not a number, a repeated key, an unclosed element, and nesting that is too
    // deep.
    const std::string bodies[] = {
        "<key>a</key>",
        "<string>no key</string>",
        "<key>a</key><integer>2147483648</integer>",
        "<key>a</key><real>nan</real>",
        "<key>a</key><true/><key>a</key><true/>",
        "<key>a</key><string>unclosed",
        "<key>a</key>" + deep,
    };
    for (const std::string& body : bodies) {
        EXPECT_THROW(parsePropertyList("<plist version='1.0'><dict>" + body + "</dict></plist>"), DataError) << body;
    }
    // An empty dictionary is well formed, so here the refusal rests on the version; the bodies
    // above are wrapped in version 1.0.
    EXPECT_THROW(parsePropertyList("<plist version='2.0'><dict/></plist>"), DataError);
}

TEST(LocalDate, CountsAcrossMonthEndsAndKnowsTheCalendar)
{
    // 2024 is a leap year: seven days from 27 February pass through the 29th and end on 5 March.
    // In 2023 the 29th does not exist, and text after a complete date is refused too.
    EXPECT_EQ(LocalDate::fromDayNumber(LocalDate::parse("2024-02-27")->dayNumber() + 7).text(), "2024-03-05");
    EXPECT_FALSE(LocalDate::parse("2023-02-29"));
    EXPECT_FALSE(LocalDate::parse("2023-02-01x"));
}

}  // namespace
}  // namespace pellion
