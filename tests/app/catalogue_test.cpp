#include "app/catalogue/catalogue.h"

#include <algorithm>
#include <set>
#include <tuple>

#include "core/localization/strings.h"
#include "data/user/user.h"
#include "engine/canvas/camera.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/draw_order.h"
#include "engine/canvas/drawable.h"
#include "engine/canvas/drawing.h"
#include "engine/canvas/image.h"
#include "engine/canvas/masks.h"
#include "engine/input/pointer.h"
#include "engine/text/text.h"
#include "engine/text/text_field.h"
#include "support/game_test.h"
#include "ui/kit/kit.h"
#include "ui/popups/giving_way.h"
#include "ui/popups/popup.h"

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

// The layout check. A panel is a surface of the kit that other pieces are laid on: a panel, an inset, a slot, a row or
// a speech bubble, and for a dialog the frame, which the body's content lies on. As far as it is seen (a scroll view's
// mask or clip cuts it first), once the screen has come to rest:
// - a text lies whole on the screen, and whole on its panel unless it is written on art of its own, such as a badge;
// - a control lies whole on the screen;
// - a picture, a control or a panel that lies on a panel touches it. Art that stands over an edge on purpose, as an
//   icon over a pill's end, a tag on a bar, a badge on a corner or a cross on a panel's corner, does; what has slid
//   off or been laid beside it does not. A panel may run off the screen's edge, as a sheet from the bottom does.
// The dialog's ribbon and cross lie beside its body, and are no content of its frame.

/// The names of those sprites in their atlas, "ui".
constexpr std::string_view kSurfaces[] = {"panel", "inset", "slot", "row", "speech"};

bool IsSurface(const Object& object) {
    const auto image = object.Get<Image>();
    if (!image || !image->sprite()) return false;
    const std::string& sprite = image->sprite()->name;
    return sprite != "speech_tail" &&
           std::ranges::any_of(kSurfaces, [&](std::string_view surface) { return sprite.starts_with(surface); });
}

struct PanelBelow {
    Ref<Object> panel;
    /// Whether a picture that is no panel lies between: the art that a text is written on.
    bool onArt = false;
};

PanelBelow PanelOf(const Object& object) {
    PanelBelow found;
    Ref<Object> below = object.parent();
    for (const Object* child = &object; below; child = below.get(), below = below->parent()) {
        if (IsSurface(*below)) {
            found.panel = below;
            return found;
        }
        if (child->name == "Body") {
            for (const Ref<Object>& sibling : below->children()) {
                if (sibling->name == "Frame" && IsSurface(*sibling)) {
                    found.panel = sibling;
                    return found;
                }
            }
        }
        found.onArt |= below->Get<Image>() != nullptr;
    }
    return {};
}

bool IsControl(const Object& object) {
    return std::ranges::any_of(object.components(), [](const Component* component) {
        return dynamic_cast<const IPointerHandler*>(component) != nullptr;
    });
}

/// Some room for an outline or a shadow, in world units.
constexpr float kLayoutSlack = 0.04f;

bool Encloses(const Rect& outer, const Rect& inner) {
    return inner.x >= outer.x - kLayoutSlack && inner.y >= outer.y - kLayoutSlack &&
           inner.xMax() <= outer.xMax() + kLayoutSlack && inner.yMax() <= outer.yMax() + kLayoutSlack;
}

bool Touches(const Rect& outer, const Rect& inner) {
    return inner.x <= outer.xMax() + kLayoutSlack && inner.xMax() >= outer.x - kLayoutSlack &&
           inner.y <= outer.yMax() + kLayoutSlack && inner.yMax() >= outer.y - kLayoutSlack;
}

/// Each element seen that leaves its panel or the screen, as "path leaves ...".
std::set<std::string> LayoutFaults() {
    DrawOrder order;
    order.Collect();
    const Rect screen = Camera::MainView();
    std::set<std::string> faults;
    for (const DrawOrder::Item* item : order.items()) {
        if (!item->shown) continue;
        auto& drawable = static_cast<Drawable&>(*item->element);
        if (item->alpha * drawable.alpha() <= 0) continue;
        const Object& object = drawable.object();
        Rect seen = drawable.bounds();
        if (item->clip) seen = seen.Intersection(*item->clip);
        if (Drawable* mask = item->mask != DrawOrder::kNone ? order.mask(item->mask).shape : nullptr) {
            seen = seen.Intersection(mask->bounds());
        }
        if (seen.empty() || seen.Intersection(screen).empty()) continue;

        const bool isText = dynamic_cast<const Text*>(&drawable) != nullptr;
        if ((isText || IsControl(object)) && !Encloses(screen, seen)) {
            faults.insert(object.path() + " leaves the screen");
        }
        const PanelBelow below = PanelOf(object);
        if (!below.panel) continue;
        const Rect panel = below.panel->worldRect();
        if (isText ? !below.onArt && !Encloses(panel, seen) : !Touches(panel, seen)) {
            faults.insert(object.path() + " leaves its panel " + below.panel->name);
        }
    }
    return faults;
}

// Home's counters and side buttons lie whole in view or out of it: none peeks out half hidden from behind a popup's
// ribbon, cross, counter or frame. Flying rewards and notices pass over them by design.
constexpr std::string_view kHomeChrome[] = {"HomePage/TopPanel/", "HomePage/LeftColumn/", "HomePage/RightColumn/"};
constexpr int kRewardsOrder = 1 << 30;

bool IsHomeChrome(const Object& object) {
    const std::string path = object.path();
    return std::ranges::any_of(kHomeChrome, [&](std::string_view place) { return path.find(place) != path.npos; });
}

/// Where the canvas that an object is drawn in places it.
SortKey CanvasKey(const Object& object) {
    for (const Object* above = &object; above; above = above->parent().get()) {
        const auto canvas = above->Get<Canvas>();
        if (canvas && canvas->overrideSorting) return canvas->sortKey();
    }
    return {SortingLayer::UI, 0};
}

std::set<std::string> PeeksFromBehindPopups() {
    DrawOrder order;
    order.Collect();
    const Rect screen = Camera::MainView();
    std::vector<std::pair<const Object*, Rect>> chrome;
    std::vector<std::pair<const Object*, Rect>> popups;
    for (const DrawOrder::Item* item : order.items()) {
        if (!item->shown || item->alpha <= 0) continue;
        auto& drawable = static_cast<Drawable&>(*item->element);
        if (drawable.alpha() <= 0) continue;
        const Object& object = drawable.object();
        Rect seen = drawable.bounds();
        if (item->clip) seen = seen.Intersection(*item->clip);
        if (Drawable* mask = item->mask != DrawOrder::kNone ? order.mask(item->mask).shape : nullptr) {
            seen = seen.Intersection(mask->bounds());
        }
        if (seen.empty()) continue;
        const SortKey key = CanvasKey(object);
        if (key.layer == SortingLayer::UI && IsControl(object) && IsHomeChrome(object)) {
            chrome.emplace_back(&object, seen);
        } else if (key.layer == SortingLayer::Popup && key.order < kRewardsOrder && !Encloses(seen, screen)) {
            popups.emplace_back(&object, seen);
        }
    }
    std::set<std::string> faults;
    for (const auto& [control, rect] : chrome) {
        for (const auto& [piece, over] : popups) {
            const Rect both = rect.Intersection(over);
            if (both.width > kLayoutSlack && both.height > kLayoutSlack && !Encloses(over, rect)) {
                faults.insert(control->path() + " peeks out from behind " + piece->path());
            }
        }
    }
    return faults;
}

struct LayoutException {
    /// The catalogue entries whose name begins so.
    std::string_view entries;
    /// A part of the fault's text.
    std::string_view fault;
};

/// What moves across the screen by design, and leaves it for a while.
constexpr LayoutException kInMotion[] = {
    {"HomeTabs", " leaves the screen"},    // caught half way through a swipe from one page to the next
    {"PreboostersPopup", "AdGift/Cloud"},  // drifts across, from out of sight to out of sight
    // a tier's prize rises from the tile bar to the middle, growing, past the side buttons as they give way
    {"GoldenTileRewardClaimPanel", "RewardCenter/Reward/"},
    {"PearlTileRewardClaimPanel", "RewardCenter/Reward/"},
};

bool IsInMotion(const std::string& entry, const std::string& fault) {
    return std::ranges::any_of(kInMotion, [&](const LayoutException& motion) {
        return entry.starts_with(motion.entries) && fault.find(motion.fault) != std::string::npos;
    });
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
        // Once it has come to rest.
        driver->Wait(1);
        for (const std::string& fault : LayoutFaults()) {
            if (!IsInMotion(entry.name, fault)) faults.insert(fault);
        }
        for (const std::string& fault : PeeksFromBehindPopups()) {
            if (!IsInMotion(entry.name, fault)) faults.insert(fault);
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

    // Content off its panel or the screen, beside art that stands over an edge on purpose (a badge on a slot's corner,
    // the dialog's ribbon and cross) and a text that a window cuts to its panel.
    const auto openAskew = [] {
        Object& screen = kit::ScreenCanvas(SceneRoot(), "Askew");
        Object& board = kit::Panel(screen, "Board", Centered().Sized(400, 600));
        kit::TextLabel(board, "Spilt", TextStyle::Body, At(250, 0).Sized(200, 80), "Spilt");
        kit::Picture(board, "Beside", "ui/coin", At(400, -200).Sized(100));
        kit::Badge(kit::Slot(board, "Slot", At(-80, -100)), "Badge", AtTopRight(-20, -20)).label->SetText("3");
        Object& window = board.AddChild("Window", At(0, 200).Sized(400, 200));
        window.Add<RectClip>();
        kit::TextLabel(window, "Cut", TextStyle::Body, At(0, 100).Sized(300, 80), "Cut in half");
        kit::Button(screen, "Sunk", ButtonLook::Green, At(0, -960), "ok");
        const auto dialog = kit::Dialog(screen, "Dialog", {.titleKey = "startup_failed_title", .height = 500});
        dialog.popup->Open();
    };
    EXPECT_THAT(FaultsOf({"Askew", openAskew}),
                testing::UnorderedElementsAre(
                    HasSubstr("Board/Spilt leaves its panel Board"), HasSubstr("Board/Beside leaves its panel Board"),
                    HasSubstr("Sunk leaves the screen"), HasSubstr("Sunk/Label leaves the screen")));

    // A dialog over home's counters and side buttons: they give way to it, and the check names those that would
    // peek out from behind its ribbon and frame.
    const auto openTall = [](bool givingWay) {
        return [givingWay] {
            for (const auto& way : SceneRoot().GetAllInChildren<GivesWayToPopups>()) way->SetEnabled(givingWay);
            kit::Dialog(SceneRoot(), "Tall", {.titleKey = "shop_title", .height = 1800}).popup->Open();
        };
    };
    EXPECT_THAT(FaultsOf({"Tall", openTall(true)}), IsEmpty());
    EXPECT_THAT(
        FaultsOf({"Tall", openTall(false)}),
        testing::IsSupersetOf({HasSubstr("TopPanel/GoldPanel peeks out from behind Tall/Panel/Ribbon"),
                               HasSubstr("RightColumn/SettingsButton peeks out from behind Tall/Panel/Frame")}));

    const auto openUnseen = [] {
        Object& screen = kit::ScreenCanvas(SceneRoot(), "Unseen");
        kit::Picture(screen, "Clear", "ui/coin")->SetAlpha(0);
        kit::Picture(screen, "Outside", "ui/coin", At(5000, 0));
    };
    for (const auto needs : {CatalogueEntry::Needs::Home, CatalogueEntry::Needs::Level}) {
        EXPECT_THAT(FaultsOf({"Unseen", openUnseen, needs}), testing::ElementsAre("it shows nothing"));
    }
}

// An entry draws the same chances whatever was opened before it: here, the offer that a lose panel short of coins
// picks.
TEST_F(CatalogueChecks, ShowAnEntryAfterOthersAsAlone) {
    Start();
    const auto entry = std::ranges::find(Catalogue(), std::string_view("LosePanelOutOfTime"), &CatalogueEntry::name);
    ASSERT_NE(entry, Catalogue().end());
    ASSERT_THAT(FaultsOf(*entry), IsEmpty());
    const std::string alone = TextsInView();
    for (const std::string_view before : {"PreboostersPopupPathOfSuccess", "EventStripBadgeRunRunning", "WinPanel"}) {
        FaultsOf(*std::ranges::find(Catalogue(), before, &CatalogueEntry::name));
    }
    ASSERT_THAT(FaultsOf(*entry), IsEmpty());
    EXPECT_EQ(TextsInView(), alone);
}

}  // namespace
}  // namespace kio
