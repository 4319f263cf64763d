// Names, team texts and chat come from other players and the server: every screen that shows them must show them
// as typed, inside their boxes, whatever they hold.
#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "app/catalogue/catalogue.h"
#include "data/user/user.h"
#include "engine/text/fonts/fonts.h"
#include "engine/text/text.h"
#include "engine/text/text_field.h"
#include "engine/text/unicode.h"
#include "engine/text/utf8.h"
#include "support/game_test.h"

namespace kio {
namespace {

constexpr std::string_view kEllipsis = "…";
/// Begins each hostile text, so that a place that shows it can be found even where it was mangled.
constexpr std::string_view kMarker = "Qz";

struct Hostile {
    const char* name;
    std::string text;
};

const Hostile kHostile[] = {
    {"Markup", "<b>Bold</b> <color=#FF0000>red</color> <sprite name=coin> <style=golden_dynamic>x</style>"},
    {"Escapes", "&lt; <lt> <br> a < b > c <"},
    {"RightToLeft", "نجمة الحديقة"},
    {"Emoji", "🌸🐟 Kio 😊"},
    {"Scripts", "東京の達人 한국 ไทยดี"},
    {"TenThousand", std::string(10'000, 'W')},
    {"ControlsAndNewline",
     "a\x01\x1b[31mb\x7f"
     "c\nd"},
    {"Empty", ""},
};

struct Place {
    const char* entry;
    /// A button that then opens what shows the text, such as a question that names the player.
    const char* tap = nullptr;
};

/// The screens that show what others chose: names, team names and descriptions, chat, gifts, rankings.
const Place kPlaces[] = {
    {"Teams_ChatPanel"},
    {"FreeLivesPopup"},
    {"Teams_JoinPanel"},
    {"FoundTeamDetailsPopup"},
    {"MyTeamDetailsPopup"},
    {"Teams_TeamMemberActionBox"},
    {"Teams_TeamMemberActionBox", "KickButton"},
    {"Teams_TeamMemberActionBox", "PromoteButton"},
    {"Teams_EditTeamPopup"},
    {"LeaderboardPlayers"},
    {"LeaderboardTeams"},
    {"WeeklyContestPanel"},
    {"WeeklyContestOver"},
    {"TournamentActivePopup"},
    {"TournamentClaimPopup"},
    {"BadgeRunActivePopup"},
    {"WatersPathPanel"},
    {"WatersPathPanel_Won"},
    {"TeamFestivalPopup"},
    {"TeamFestivalPopup_Claim"},
    {"DojoCupPopup"},
    {"DojoCupPopup_MyTeam"},
    {"BunnyRacePanel"},
    {"BunnyRacePanel_Over"},
    {"EventStripTournamentRunning"},
};

const CatalogueEntry& EntryNamed(std::string_view name) {
    const auto found = std::ranges::find(Catalogue(), name, &CatalogueEntry::name);
    Check(found != Catalogue().end(), "No catalogue entry " + std::string(name));
    return *found;
}

/// Whether `shown` (from the marker on) is `given`, whole or cut with an ellipsis, and perhaps followed by the rest
/// of a formatted text.
bool ShowsAsGiven(std::string shown, const std::string& given) {
    const bool cut = shown.ends_with(kEllipsis);
    if (cut) shown.resize(shown.size() - kEllipsis.size());
    return shown.starts_with(given) || (cut && shown.size() > kMarker.size() && given.starts_with(shown));
}

bool Within(const Rect& inner, const Rect& outer, float slack) {
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack && inner.xMax() <= outer.xMax() + slack &&
           inner.yMax() <= outer.yMax() + slack;
}

/// A field that is given a text to edit keeps it to one line of what can be typed, as far as its limit, and shows its
/// start, cut with "…" where the rest does not fit.
std::vector<std::string> FieldFaultsOf(Text& text, const std::string& given) {
    std::u32string printable;
    for (const char32_t code : Utf8::Decode(given)) {
        if (code == '\n' || code == '\t') printable += U' ';
        if (!Unicode::IsControl(code)) printable += code;
    }
    std::string shown = text.plainText();
    if (shown.ends_with(kEllipsis)) shown.resize(shown.size() - kEllipsis.size());
    const bool asGiven = shown.size() > kMarker.size() && Utf8::Encode(printable).starts_with(shown);
    return asGiven ? std::vector<std::string>() : std::vector{text.object().path() + " holds \"" + shown + '"'};
}

/// What is wrong with one text that shows `given`, if anything. It must show all of it, or a cut that ends in "…", and
/// inside its box: a long word may be split across lines, but no line may be dropped unseen.
std::vector<std::string> FaultsOf(Text& text, const std::string& given) {
    // A field scrolls what it holds.
    if (text.object().GetInParents<TextField>()) return FieldFaultsOf(text, given);
    std::vector<std::string> faults;
    const std::string where = text.object().path();
    const std::string plain = text.plainText();
    const TextLayout& layout = text.layout();
    if (!ShowsAsGiven(plain.substr(plain.find(kMarker)), given)) faults.push_back(where + " shows \"" + plain + '"');
    const float slack = 0.3f * layout.fontSize;
    if (!layout.inkBounds.empty() && !Within(layout.inkBounds, text.object().rect(), slack)) {
        faults.push_back(where + " is drawn outside its box");
    }
    const Ref<Object> parent = text.object().parent();
    if (parent && !Within(text.object().worldRect(), parent->worldRect(), 1)) {
        faults.push_back(where + " lies outside its parent");
    }
    if (layout.waitsForGlyphs) faults.push_back(where + " still waits for its glyphs");
    for (const TextCharacter& character : layout.characters) {
        const char32_t code = character.code;
        if (character.startsCluster && !character.visible && !Unicode::IsSpace(code) && !Unicode::IsControl(code) &&
            !Unicode::IsFormatting(code)) {
            faults.push_back(where + " draws nothing for " + Utf8::Encode(std::u32string(1, code)));
            break;
        }
    }
    return faults;
}

class OutsideTextTest : public GameTest, public testing::WithParamInterface<Hostile> {
protected:
    void TearDown() override {
        outsideSampleText.reset();
        GameTest::TearDown();
    }
};

TEST_P(OutsideTextTest, ShowsAsTypedAndInsideItsBox) {
    const Hostile& hostile = GetParam();
    const std::string given = hostile.text.empty() ? std::string() : std::string(kMarker) + hostile.text;
    ASSERT_EQ(Fonts::MissingCharacters(given), "");
    outsideSampleText = given;
    Start();
    for (const Place& place : kPlaces) {
        SCOPED_TRACE(place.tap ? std::string(place.entry) + " then " + place.tap : place.entry);
        User::SetUser(std::make_shared<User>());
        const Task<> opening = OpenFromCatalogue(EntryNamed(place.entry));
        ASSERT_TRUE(driver->Until([&] { return !opening.pending(); }, 60));
        driver->Wait(1);
        if (place.tap) Do(std::string("tap ") + place.tap + "\nwait 1");

        int showing = 0;
        std::vector<Ref<Text>> texts = SceneRoot().GetAllInChildren<Text>();
        std::ranges::copy(PersistentRoot().GetAllInChildren<Text>(), std::back_inserter(texts));
        for (const Ref<Text>& text : texts) {
            if (given.empty()) {
                const bool fits = !text->layout().overflows || text->format().ellipsis;
                EXPECT_TRUE(fits || text->object().GetInParents<TextField>()) << text->object().path();
            } else if (text->plainText().find(kMarker) != std::string::npos) {
                ++showing;
                EXPECT_THAT(FaultsOf(*text, given), testing::IsEmpty());
            }
        }
        if (!given.empty()) EXPECT_GT(showing, 0) << "nothing shows the text";
        EXPECT_THAT(Log::TakeErrors(), testing::IsEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(HostileTexts, OutsideTextTest, testing::ValuesIn(kHostile),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace kio
