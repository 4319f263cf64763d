// Level files and rich text.
#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/graphics/mesh.h"
#include "engine/text/layout/caret.h"
#include "engine/text/layout/typesetter.h"
#include "engine/text/text_mesh.h"
#include "fuzz/targets.h"
#include "gameplay/board/levels/gameplay_utils.h"
#include "gameplay/board/levels/level_loader.h"
#include "gameplay/modes/shared/faces.h"
#include "platform/json/json.h"

namespace kio::fuzz {
namespace {

// The hand-written level comes first, so that there is a seed even when the folders hold no files.
std::vector<std::string> LevelSeeds() {
    constexpr std::size_t kStride = 150;
    std::vector<std::string> seeds{R"({"stages":[{"blockPoses":[{"x":0,"y":0}],"uniqueTileCount":1,
        "decks":[{"dir":1,"deckCount":2,"pos":{"x":2,"y":0}}],"customTiles":true,"customTileValues":[4,4,4]}]})"};
    for (const std::string folder : {"Levels", "LevelsChallenge", "LevelsDaily"}) {
        const auto names = Assets::List(folder);
        // Takes the names at 0, 150, 300 and so on: 301 files give three seeds, and a single file
        // still gives one.
        for (std::size_t i = 0; i < names.size(); i += kStride)
            seeds.push_back(Assets::ReadText(folder + "/" + names[i]));
    }
    return seeds;
}

void Deal(const StageDataBase& stage) {
    constexpr int kLibrarySize = 40;
    GameplayUtils::GetBlocksRect(stage.blockPoses, stage.decks);
    Faces::Deal(Faces::LibraryPool(stage.uniqueTileCount, kLibrarySize), TileCountOf(stage), 3);
}

// The same text goes to both parsers, each in a try block of its own, so that a refusal by
// ParseLevel still leaves ParseDaily its turn. A LevelFileError counts as a proper answer to bad
// input, while other exceptions go on to the caller.
void RunLevel(const std::string& input) {
    try {
        for (const StageData& stage : LevelLoader::ParseLevel(input).stages) Deal(stage);
    } catch (const LevelFileError&) {
    }
    try {
        Deal(LevelLoader::ParseDaily(input));
    } catch (const LevelFileError&) {
    }
}

std::vector<std::string> TextSeeds() {
    std::vector<std::string> seeds = SeedFile("text");
    for (const std::string& name : Assets::List("Localization")) {
        const Json table = Json::Parse(Assets::ReadText("Localization/" + name));
        // The middle entry stands for its table, index 4 of 9. The check keeps an empty table from
        // being indexed.
        if (!table.members().empty()) seeds.push_back(table.members()[table.size() / 2].value.AsString());
    }
    return seeds;
}

void RunText(const std::string& input) {
    DefineTextStyle("gold", "<link=gold><#FFE27A>", "</color></link>");
    const auto codesOf = [](const StyledText& text) {
        std::u32string codes;
        for (const StyledCharacter& character : text.characters) codes += character.code;
        return codes;
    };
    // Compares the character codes alone, so a difference in style between the two results would
    // pass.
    Check(codesOf(ParseMarkup(EscapeMarkup(input))) == codesOf(ParsePlainText(input)), "escaped text is not literal");

    const TextFormat formats[] = {{.minFontSize = 20, .ellipsis = true}, {.wraps = false, .rightToLeft = true}};
    for (const TextFormat& format : formats) {
        TextLayout layout = Typesetter(input, format).LayOut({0, 0, 200, 80});
        PaintCharacters(layout, kWhite, TextGradient{kWhite, kBlack});
        Mesh mesh;
        BuildTextMesh(layout, {.outlineWidth = 0.1f}, 1, mesh);
        // The caret calls below need a character to land on. Their point, 100 and 40, is half of
        // the 200 and 80 given to LayOut.
        if (layout.characters.empty()) continue;
        CaretEdge(layout, NextCaretStop(layout, NearestCaretStop(layout, {100, 40}), 1));
    }
}

}  // namespace

std::vector<Target> ContentTargets() { return {{"level", LevelSeeds, RunLevel}, {"text", TextSeeds, RunText}}; }

}  // namespace kio::fuzz
