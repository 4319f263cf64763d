#include "app/catalogue/catalogue.h"

#include <set>

#include "data/user/user.h"
#include "engine/canvas/drawing.h"
#include "engine/text/text.h"
#include "support/game_test.h"
#include "ui/kit/kit.h"

namespace kio {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

struct Shape {
    const char* name;
    int width;
    int height;
};

class CatalogueTest : public GameTest, public testing::WithParamInterface<Shape> {
protected:
    /// Shows the entry to a new player. Missing sprites, sounds and text keys are logged errors.
    std::set<std::string> FaultsOf(const CatalogueEntry& entry) {
        std::set<std::string> faults;
        User::SetUser(std::make_shared<User>());
        const Task<> opening = OpenFromCatalogue(entry);
        if (!driver->Until([&] { return !opening.pending(); }, 60)) faults.insert("it never opened");

        // Once as it appears, and once when its entrance is over.
        for (const double seconds : {0.1, 0.9}) {
            driver->Wait(seconds);
            BuildDrawList();
            AddOverflows(SceneRoot(), faults);
            AddOverflows(PersistentRoot(), faults);
        }
        if (opening.failed()) Guarded([&] { opening.result(); });
        for (std::string& error : Log::TakeErrors()) faults.insert(std::move(error));
        return faults;
    }

    static void AddOverflows(const Object& root, std::set<std::string>& faults) {
        for (const Ref<Text>& text : root.GetAllInChildren<Text>()) {
            if (!text->layout().overflows || text->format().ellipsis) continue;
            faults.insert(text->object().path() + " overflows with \"" + text->plainText() + '"');
        }
    }
};

TEST_P(CatalogueTest, EveryScreenOpensCleanly) {
    options.width = GetParam().width;
    options.height = GetParam().height;
    Start();
    std::set<std::string> names;
    for (const CatalogueEntry& entry : Catalogue()) {
        EXPECT_TRUE(names.insert(entry.name).second) << "two entries are named " << entry.name;
        EXPECT_THAT(FaultsOf(entry), IsEmpty()) << "in " << entry.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, CatalogueTest,
                         testing::Values(Shape{"3by4", 720, 960}, Shape{"9by16", 540, 960}, Shape{"9by21", 450, 1050}),
                         [](const auto& shape) { return shape.param.name; });

class CatalogueChecks : public CatalogueTest {};

TEST_F(CatalogueChecks, FindEachKindOfFaultAndLeaveNothingForTheNextScreen) {
    Start();
    const auto openFaulty = [] {
        Object& screen = kit::ScreenCanvas(SceneRoot(), "Faulty");
        kit::TextLabel(screen, "Tight", TextStyle::Body, Centered().Sized(40, 20), "Far too long");
        kit::Picture(screen, "Picture", "ui/no_such_sprite");
        kit::Label(screen, "Label", TextStyle::Body, Centered(), "no_such_key");
        LoadClip("ui/no_such_sound");
        Fail("no such luck");
    };
    EXPECT_THAT(
        FaultsOf({"Faulty", openFaulty}),
        testing::UnorderedElementsAre(HasSubstr("Tight overflows"), HasSubstr("no_such_sprite"),
                                      HasSubstr("no_such_key"), HasSubstr("no_such_sound"), HasSubstr("no such luck")));
    EXPECT_THAT(FaultsOf({"Nothing", [] {}}), IsEmpty());
}

}  // namespace
}  // namespace kio
