#include "app/catalogue/catalogue.h"

#include <algorithm>
#include <set>
#include <tuple>

#include "core/localization/strings.h"
#include "data/user/user.h"
#include "engine/canvas/camera.h"
#include "engine/canvas/draw_order.h"
#include "engine/canvas/drawable.h"
#include "engine/canvas/drawing.h"
#include "engine/text/text.h"
#include "engine/text/text_field.h"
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

constexpr Shape kShapes[] = {{"3by4", 720, 960}, {"9by16", 540, 960}, {"9by21", 450, 1050}};

struct Setting {
    Strings::Language language;
    Shape shape;
};

/// Every language in every shape.
std::vector<Setting> AllSettings() {
    std::vector<Setting> settings;
    for (const Strings::Language language : EnumValues<Strings::Language>()) {
        for (const Shape& shape : kShapes) settings.push_back({language, shape});
    }
    return settings;
}

/// The entries of each setting are dealt out to this many tests, which can run side by side.
constexpr std::size_t kShares = 8;

using Drawables = std::vector<Ref<Drawable>>;

/// The drawables that are switched on; with `inView`, only those that a player can see.
Drawables ActiveDrawables(bool inView) {
    DrawOrder order;
    order.Collect();
    Drawables found;
    for (const DrawOrder::Item* item : order.items()) {
        if (!item->shown) continue;
        auto& drawable = static_cast<Drawable&>(*item->element);
        const Rect seen = drawable.bounds().Intersection(Camera::MainView());
        if (!inView || (item->alpha * drawable.alpha() > 0 && !seen.empty())) found.emplace_back(&drawable);
    }
    return found;
}

bool ShowsMoreThan(const Drawables& before) {
    return std::ranges::any_of(ActiveDrawables(true), [&](const auto& drawable) {
        return std::ranges::find(before, drawable) == before.end();
    });
}

std::string TextsInView() {
    std::string texts;
    for (const Ref<Drawable>& drawable : ActiveDrawables(true)) {
        if (const auto* text = dynamic_cast<const Text*>(drawable.get())) texts += text->text() + '\n';
    }
    return texts;
}

class CatalogueChecks : public GameTest {
protected:
    /// Shows the entry to a new player. Missing sprites, sounds and text keys are logged errors.
    std::set<std::string> FaultsOf(const CatalogueEntry& entry) {
        std::set<std::string> faults;
        User::SetUser(std::make_shared<User>());
        Drawables ofTheScene;
        bool shown = false;
        // What an entry that gives its data before the scene is built shows is all of that scene.
        const auto prepare = [&] {
            ofTheScene = ActiveDrawables(false);
            entry.prepare();
        };
        const auto open = [&] {
            if (!entry.prepare) ofTheScene = ActiveDrawables(false);
            const std::string texts = TextsInView();
            entry.open();
            // Some entries only give the scene other data. Later than now, any countdown would pass for that.
            shown = TextsInView() != texts;
        };
        const Task<> opening =
            OpenFromCatalogue({entry.name, open, entry.needs, entry.prepare ? prepare : std::function<void()>{}});
        if (!driver->Until([&] { return !opening.pending(); }, 60)) faults.insert("it never opened");

        // Once as it appears, and once when its entrance is over.
        for (const double seconds : {0.1, 0.9}) {
            driver->Wait(seconds);
            BuildDrawList();
            shown = shown || ShowsMoreThan(ofTheScene);
            AddTextFaults(SceneRoot(), faults);
            AddTextFaults(PersistentRoot(), faults);
        }
        if (!shown) faults.insert("it shows nothing");
        if (opening.failed()) Guarded([&] { opening.result(); });
        for (std::string& error : Log::TakeErrors()) faults.insert(std::move(error));
        return faults;
    }

    static void AddTextFaults(const Object& root, std::set<std::string>& faults) {
        for (const Ref<Text>& text : root.GetAllInChildren<Text>()) {
            if (text->layout().lacksGlyphs) {
                faults.insert(text->object().path() + " has letters that no font has in \"" + text->plainText() + '"');
            }
            // A field scrolls what it holds.
            if (!text->layout().overflows || text->format().ellipsis || text->object().GetInParents<TextField>()) {
                continue;
            }
            faults.insert(text->object().path() + " overflows with \"" + text->plainText() + '"');
        }
    }
};

class CatalogueTest : public CatalogueChecks, public testing::WithParamInterface<std::tuple<Setting, std::size_t>> {};

TEST_P(CatalogueTest, EveryScreenOpensCleanly) {
    const auto& [setting, share] = GetParam();
    options.width = setting.shape.width;
    options.height = setting.shape.height;
    Strings::SetCurLang(setting.language);
    Start();
    for (std::size_t index = share; index < Catalogue().size(); index += kShares) {
        const CatalogueEntry& entry = Catalogue()[index];
        EXPECT_EQ(std::ranges::count(Catalogue(), entry.name, &CatalogueEntry::name), 1) << "named " << entry.name;
        EXPECT_THAT(FaultsOf(entry), IsEmpty()) << "in " << entry.name;
    }
}

std::string NameOf(const testing::TestParamInfo<CatalogueTest::ParamType>& test) {
    const auto& [setting, share] = test.param;
    return kio::Format("{0}_{1}_{2}", setting.language, setting.shape.name, share);
}

INSTANTIATE_TEST_SUITE_P(LanguagesAndShapes, CatalogueTest,
                         testing::Combine(testing::ValuesIn(AllSettings()), testing::Range<std::size_t>(0, kShares)),
                         NameOf);

TEST_F(CatalogueChecks, FindEachKindOfFaultAndLeaveNothingForTheNextScreen) {
    Start();
    const auto openFaulty = [] {
        Object& screen = kit::ScreenCanvas(SceneRoot(), "Faulty");
        kit::TextLabel(screen, "Tight", TextStyle::Body, Centered().Sized(40, 20), "Far too long");
        kit::TextLabel(screen, "Unwritten", TextStyle::Body, AtTop(100), "Kio \U0010FFF0");
        kit::Picture(screen, "Picture", "ui/no_such_sprite");
        kit::Label(screen, "Label", TextStyle::Body, Centered(), "no_such_key");
        LoadClip("ui/no_such_sound");
        Fail("no such luck");
    };
    EXPECT_THAT(FaultsOf({"Faulty", openFaulty}),
                testing::UnorderedElementsAre(HasSubstr("Tight overflows"), HasSubstr("Unwritten has letters"),
                                              HasSubstr("no_such_sprite"), HasSubstr("no_such_key"),
                                              HasSubstr("no_such_sound"), HasSubstr("no such luck")));

    const auto openUnseen = [] {
        Object& screen = kit::ScreenCanvas(SceneRoot(), "Unseen");
        kit::Picture(screen, "Clear", "ui/coin")->SetAlpha(0);
        kit::Picture(screen, "Outside", "ui/coin", At(5000, 0));
    };
    for (const auto needs : {CatalogueEntry::Needs::Home, CatalogueEntry::Needs::Level}) {
        EXPECT_THAT(FaultsOf({"Unseen", openUnseen, needs}), testing::ElementsAre("it shows nothing"));
    }
}

}  // namespace
}  // namespace kio
