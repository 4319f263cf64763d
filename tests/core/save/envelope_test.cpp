/*
 * Tests the sealed form of the save: JSON, gzip, Base64, encryption and Base64 again. Small
 * records go through it in both directions against the command-line tools, then with damage in one
 * layer after another. The last test covers empty and partial text.
 */
#include <gmock/gmock.h>

#include <cstdlib>

#include "core/save/serialization_helper.h"
#include "platform/codecs/codecs.h"
#include "platform/storage/settings.h"
#include "support/temp_user_folder.h"

namespace kio {
namespace {

using namespace Orvel::OrvelLibs::Utils;

// The defaults differ from the values used in the tests, so a field that was not read shows up.
struct Wallet {
    int gold = 1;
    int lotus = 2;
    // Serves reading and writing alike. The order of the calls is the order of the members in the
    // text, which the tests compare literally.
    void Fields(JsonFields& f) {
        f("gold", gold);
        f("lotus", lotus);
    }
};

struct Player {
    std::string name = "nobody";
    Wallet wallet;
    void Fields(JsonFields& f) {
        f("name", name);
        f("wallet", wallet);
    }
};

using Helper = SerializationHelper<Player>;

/// Runs `input` through a shell pipeline, in which $KEY is the save's key as `openssl` derives it.
std::string Through(const std::string& pipeline, const std::string& input) {
    // The user's folder lies here while this object lives, so the output must be read before it
    // goes.
    const TempUserFolder folder;
    Files::Write(UserFolder::File("in"), input);
    const std::string script = "cd '" + folder.path() + "' && " +
                               "KEY=$(printf %s 'T4%6Wq&3vYbG' | openssl md5 -r | cut -c1-32) && (" + pipeline +
                               ") <in >out";
    EXPECT_EQ(std::system(script.c_str()), 0) << pipeline;
    return Files::Read(UserFolder::File("out")).value_or("");
}

// Holds characters of two, three and four bytes in UTF-8, to show that the text passes through as
// bytes.
const std::string kJson = R"({"name":"Кио 蓮 🌸","wallet":{"gold":250,"lotus":7}})";

TEST(Envelope, OpensWhatTheStandardToolsSealed) {
    const std::string envelope = Through("gzip -c | openssl base64 -A | openssl enc -des-ede -K $KEY -a -A", kJson);

    const auto player = SerializationExtensions::Deserialize<Player>(envelope);
    ASSERT_TRUE(player);
    EXPECT_EQ(player->name, "Кио 蓮 🌸");
    EXPECT_EQ(player->wallet.gold, 250);
}

TEST(Envelope, SealsWhatTheStandardToolsOpen) {
    const std::string envelope = SerializationExtensions::Serialize(Player{"Кио 蓮 🌸", {250, 7}});

    // One line without breaks, with padding at the end alone.
    EXPECT_THAT(envelope, testing::MatchesRegex("[A-Za-z0-9+/]+=*"));
    EXPECT_EQ(Through("openssl enc -d -des-ede -K $KEY -a -A | openssl base64 -d -A | gzip -dc", envelope), kJson);
}

TEST(Envelope, RefusesWhatItDidNotSeal) {
    const std::string envelope = SealEnvelope(kJson);
    // The damage moves inwards: no outer Base64, cipher text without its end, no inner Base64, no
    // gzip. Cutting 12 characters, a multiple of four, keeps the Base64 itself valid.
    for (const std::string& damaged : {std::string("not base64!"), envelope.substr(0, envelope.size() - 12),
                                       Crypto::Encrypt("no inner base64!"), Crypto::Encrypt(Base64Encode("no gzip"))}) {
        EXPECT_THROW(Helper::Deserialize(damaged, true), CodecError) << damaged;
    }
    // The envelope opens but the wallet is no object, so the error is of the other type.
    EXPECT_THROW(Helper::Deserialize(SealEnvelope(R"({"wallet":[]})"), true), JsonError);

    // The phrase is looked up on use, so the envelope sealed above no longer opens.
    Settings::Override("save", "saveDataPassPhrase", "another one!");
    EXPECT_THROW(Helper::Deserialize(envelope, true), CodecError);
}

TEST(Envelope, EmptyTextIsNoRecordAndPartialTextFillsInPlace) {
    EXPECT_EQ(Helper::CompressAndEncryptData(""), "");
    EXPECT_EQ(Helper::Serialize(nullptr, true), "");
    EXPECT_FALSE(Helper::Deserialize("", true));

    Player player{"Kio", {5, 6}};
    // Empty text leaves the record alone; the partial one then changes gold to 9 and keeps the
    // name and lotus 6.
    Helper::DeserializeInto("", player, true);
    Helper::DeserializeInto(SealEnvelope(R"({"wallet":{"gold":9}})"), player, true);
    Player copy;
    Helper::CloneObject(copy, &player);
    EXPECT_EQ(Helper::Serialize(&copy, false), R"({"name":"Kio","wallet":{"gold":9,"lotus":6}})");
}

}  // namespace
}  // namespace kio
