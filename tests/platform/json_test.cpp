/*
 * Covers JSON at three levels: the Json tree and its text, the mapping of C++ types through their
 * Fields methods, and the enum names that mapping uses. One Fields method serves both reading and
 * writing, so its order of calls is the order of the output. Row and Shed carry telling defaults,
 * which show whether a read merged, replaced or left a member alone. Strict reading throws with
 * the path to the misfit, while lenient reading keeps defaults or drops elements.
 */
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "engine/math/color.h"
#include "platform/json/json_fields.h"
#include "platform/time/date_time.h"

namespace kio {
namespace {

using testing::ElementsAre;
using testing::Pair;
using testing::StrEq;
using testing::ThrowsMessage;

// The negative value, the gap before 7 and the mixed case are there to test the name lookup.
enum class Tool { none = -1, rake, Broom, can2 = 7 };

struct Row {
    std::string id;
    int score = 10;

    void Fields(JsonFields& f) {
        // A missing id is an error, whereas a missing score keeps its 10.
        f.Required("id", id);
        f("score", score);
    }
};

struct Shed : Row {
    std::map<Tool, int> merged{{Tool::rake, 1}};
    std::map<int, bool> replaced{{1, true}};
    std::vector<Row> rows;
    std::vector<bool> flags{true};
    std::optional<DateTime> opened;
    std::shared_ptr<Row> shared;
    std::unique_ptr<Row> owned;
    Tool tool = Tool::none;
    Vec2 place{0.1f, 2};
    Json extra;

    void Fields(JsonFields& f) {
        // Calling the base first puts id and score ahead of the members of Shed.
        Row::Fields(f);
        f("merged", merged);
        // Replace drops the old entries on reading, while the plain call for merged keeps keys
        // that the text does not mention.
        f.Replace("replaced", replaced);
        f("rows", rows);
        f("flags", flags);
        f("opened", opened);
        f("shared", shared);
        f("owned", owned);
        f("tool", tool);
        f("place", place);
        f("extra", extra);
    }
};

TEST(Json, KeepsOrderTypesAndEscapesThroughText) {
    const std::string text = R"({"z":[1,2.0,-0.5,true,null,{}],"a":"é\"\\\n\u0001","big":9007199254740993})";
    // The big number is 2^53 + 1, which a double cannot hold, so it survives only if integers are
    // kept as integers. It does not fit an int either, so AsInt gives the fallback.
    const Json json = Json::Parse(text);
    EXPECT_EQ(json.Dump(), text);
    EXPECT_EQ(Json::Parse(json.Dump(true)), json);
    EXPECT_EQ(json["z"][1].AsInt(), 2);
    EXPECT_EQ(json["big"].AsInt(-1), -1);
    EXPECT_TRUE(json["no"]["such"][3].isNull());
    // A repeated key takes the last value but keeps its first position.
    EXPECT_EQ(Json::Parse(R"({"a":1,"b":2,"a":3})").Dump(), R"({"a":3,"b":2})");
}

TEST(Json, BuildsAndEditsTrees) {
    Json json = Json::Object({{"a", Json::Array({"x", 1})}});
    json.Set("b", false).Set("c", 1).Set("b", 0.25f).Remove("c");
    EXPECT_EQ(json.Dump(), R"({"a":["x",1],"b":0.25})");
    // The child must survive the replacement of the tree that holds it.
    json = json["a"];
    EXPECT_EQ(json.Dump(), R"(["x",1])");
}

TEST(Json, RefusesMalformedAndDeepText) {
    for (const std::string text : {"", "{", "[1,]", "{} x", "1e999", "\"\xFF\""}) {
        EXPECT_FALSE(Json::TryParse(text)) << text;
    }
    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_TRUE(Json::TryParse(nested(Json::kMaxDepth)));
    // Far too deep text has to fail with an error instead of using up the call stack.
    EXPECT_THROW(Json::Parse(nested(100'000)), JsonError);
}

TEST(Json, AlwaysWritesWhatCanBeRead) {
    // Three bad bytes become three replacement characters, and NaN, which JSON cannot express,
    // becomes null.
    EXPECT_EQ(Json::Array({"a\xFF\xED\xA0", std::nan("")}).Dump(), "[\"a\uFFFD\uFFFD\uFFFD\",null]");
}

TEST(JsonFields, WritesInDeclaredOrder) {
    // An enum is written as its number when it is a value (-1) but by name when it is a map key
    // ("rake").
    EXPECT_EQ(ToJsonText(Shed()),
              R"({"id":"","score":10,"merged":{"rake":1},"replaced":{"1":true},"rows":[],"flags":[true],)"
              R"("opened":null,"shared":null,"owned":null,"tool":-1,"place":{"x":0.1,"y":2.0},"extra":null})");
}

TEST(JsonFields, PopulatesOverWhatIsThere) {
    Shed shed;
    // The second pointer to the same Row shows that reading fills the shared object in place: its
    // id changes and its score stays 3.
    const auto shared = shed.shared = std::make_shared<Row>("old", 3);
    shed.owned = std::make_unique<Row>();
    // Keys match enum names in any case or by number, so "broom" and "7" both land. The null score
    // leaves the 10 untouched, while null for owned clears the pointer.
    Populate(Json::Parse(R"({"id":5,"score":null,"unknown":1,"merged":{"broom":"2","7":3.0},"replaced":{"4":false},
        "flags":[false,1],"opened":"2025-03-09T10:00:00Z","shared":{"id":"new"},"owned":null,"tool":"can2",
        "place":{"y":5},"extra":[1]})"),
             shed);
    EXPECT_EQ(shed.id, "5");
    EXPECT_EQ(shed.score, 10);
    EXPECT_THAT(shed.merged, ElementsAre(Pair(Tool::rake, 1), Pair(Tool::Broom, 2), Pair(Tool::can2, 3)));
    EXPECT_THAT(shed.replaced, ElementsAre(Pair(4, false)));
    EXPECT_THAT(shed.flags, ElementsAre(false, true));
    EXPECT_EQ(shed.opened, DateTime(2025, 3, 9, 10));
    EXPECT_EQ(ToJsonText(shared), R"({"id":"new","score":3})");
    EXPECT_FALSE(shed.owned);
    EXPECT_EQ(shed.tool, Tool::can2);
    EXPECT_EQ(shed.place, Vec2(0.1f, 5));
    EXPECT_EQ(shed.extra.Dump(), "[1]");
}

TEST(JsonFields, StrictReadingNamesTheMisfitAndLenientReadingKeepsTheDefault) {
    // The first number is one above the largest int. In a message, {key} marks a map key that
    // could not be read, and {} a map value.
    const std::pair<std::string, const char*> cases[] = {
        {R"("score":2147483648)", "score: number out of range"},
        {R"("score":1.5)", "score: expected a whole number"},
        {R"("flags":{})", "flags: expected an array"},
        {R"("replaced":[])", "replaced: expected an object"},
        {R"("rows":[{"score":1}])", "rows: []: id: missing"},
        {R"("merged":{"spade":1})", "merged: {key}: expected a whole number"},
        {R"("merged":{"Broom":[]})", "merged: {}: expected a whole number"},
        {R"("opened":"2025-02-30")", "opened: expected a date"},
        {R"("shared":3)", "shared: expected an object"},
        {R"("place":{"x":1e300})", "place: x: number out of range"},
    };
    for (const auto& [member, message] : cases) {
        const std::string text = R"({"id":"",)" + member + "}";
        EXPECT_THAT([&] { FromJsonText<Shed>(text); }, ThrowsMessage<JsonError>(StrEq(message)));
        // Lenient reading of the same text must give back an untouched Shed: the row without an id
        // is dropped and the other misfits leave their defaults.
        EXPECT_EQ(ToJsonText(FromJsonText<Shed>(text, JsonMode::Lenient)), ToJsonText(Shed())) << member;
    }
}

TEST(JsonFields, LenientReadingSkipsOnlyTheBadRows) {
    // The bad score falls back to 10 because it is optional, but a bad id costs the whole row.
    const auto rows = FromJsonText<std::vector<Row>>(R"([null,{"id":"a","score":[]},7,{"id":{}},{"id":"b","score":1}])",
                                                     JsonMode::Lenient);
    EXPECT_EQ(ToJsonText(rows), R"([{"id":"a","score":10},{"id":"b","score":1}])");
}

TEST(JsonFields, BlankAndNullTextMeanNone) {
    EXPECT_FALSE(FromJsonText<std::optional<Row>>(" "));
    EXPECT_FALSE(FromJsonText<std::shared_ptr<Row>>("null"));
    EXPECT_FALSE(TryFromJsonText<Row>("[]", JsonMode::Lenient));
    EXPECT_FALSE(TryFromJsonText<Row>(R"({"id":)"));
}

TEST(JsonFields, ReadsColoursAndSets) {
    const auto colors = FromJsonText<std::array<Color, 3>>(R"(["#FF0000","#00FF0000",{"g":0}])");
    // Eight hex digits end in alpha, and six mean an alpha of 1. Channels missing from an object
    // are 1 too.
    EXPECT_THAT(colors, ElementsAre(Color{1, 0, 0, 1}, Color{0, 1, 0, 0}, Color{1, 0, 1, 1}));
    EXPECT_THAT(FromJsonText<std::set<int>>("[3,1,3]"), ElementsAre(1, 3));
}

TEST(EnumNames, ComeFromTheDeclaration) {
    EXPECT_THAT(EnumValues<Tool>(), ElementsAre(Tool::none, Tool::rake, Tool::Broom, Tool::can2));
    EXPECT_EQ(EnumName(DateKind::Local), "Local");
    // A value without a declared name is given as its number.
    EXPECT_EQ(EnumName(static_cast<Tool>(3)), "3");
    EXPECT_EQ(ParseEnum<DayOfWeek>("friday"), DayOfWeek::Friday);
    EXPECT_FALSE(ParseEnum<Tool>(""));
}

}  // namespace
}  // namespace kio
