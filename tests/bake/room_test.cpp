/*
 * Reads rooms from XML built around one fixed part and checks the tables and rasterized sprites
 * made from them, or the message of the error. The fixed `order` names a and b, so the objects
 * each test supplies are measured against it.
 */
#include "bake/rooms/room.h"

#include <gmock/gmock.h>

namespace kio::bake {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

Room Read(std::string_view objects) {
    // The part stands on its origin: it spans -40 to 40 across and -20 to 0 down, so its foot is
    // at y 0.
    return ReadRoom(fmt::format(R"(<room order="a b"><part id="p"><rect x="-40" y="-20" width="80" height="20"/></part>
        {}</room>)",
                                objects),
                    {});
}

TEST(RoomBakeTest, ObjectsAreNumberedByTheOrderAndTrimmedAboutTheirFoot) {
    const Room room = Read(R"(<object name="b" cost="20" needs="a"><piece part="p" x="200" y="900"/></object>
                              <object name="a" cost="10"><piece part="p"/></object>)");
    // The room has number 1, which leaves an empty entry at 0. Object a comes first by the order
    // though written second, so the costs are 10, 20 and b's need becomes index 0.
    const Files tables = RoomTables({{1, room}});
    EXPECT_EQ(tables.at("DecorationCosts.json"), "[[],[10,20]]");
    EXPECT_EQ(tables.at("DecorationRules.json"), "[[],[[],[0]]]");

    const Drawing piece = Rasterize(room.sprites.front()).drawing;
    EXPECT_LT(piece.size.x, 100);
    EXPECT_NEAR(piece.pivot.x, 0.5, 0.05);
    // The pivot's height above the bottom edge, which may be 1 to 9.
    EXPECT_NEAR(piece.pivot.y * piece.size.y, 5, 4) << "only the trim's margin lies below the foot";
    const Drawing icon = Rasterize(room.sprites.back()).drawing;
    // The part is 80 wide and 20 high, so the width is the side that fills the icon.
    EXPECT_NEAR(icon.size.x, icon.fit, 1);
}

TEST(RoomBakeTest, ARoomThatCouldNotBeFinishedIsRejected) {
    const std::pair<const char*, const char*> cases[] = {
        {R"(<object name="a" cost="1" needs="b"><piece part="p"/></object>)", "does not come before"},
        {R"(<object name="a" cost="1" needs="a"><piece part="p"/></object>)", "does not come before"},
        {R"(<object name="a" cost="1"><piece part="p"/></object>)", "\"b\" needs an <object>"},
        {R"(<object name="a" cost="1"><piece part="p p"/></object>)", "one word or 3"},
        {R"(<object name="a" cost="1"><shadow part="p"/></object>)", "no <piece>"},
    };
    for (const auto& [objects, message] : cases) {
        EXPECT_THAT([&] { Read(objects); }, ThrowsMessage<std::runtime_error>(HasSubstr(message)));
    }
}

}  // namespace
}  // namespace kio::bake
