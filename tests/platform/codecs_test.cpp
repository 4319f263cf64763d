/*
 * Checks the Base64, gzip and Triple DES codecs against fixed known results as well as round
 * trips, so that encoder and decoder cannot drift together unnoticed. Malformed input has to end
 * in a CodecError.
 */
#include "platform/codecs/codecs.h"

#include <gmock/gmock.h>

#include "platform/random/random.h"

namespace kio {
namespace {

TEST(Base64, MatchesKnownTextsAndRefusesMalformedOnes) {
    // The last case encodes to the two symbols of the alphabet that are neither letters nor
    // digits.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {"\xFB\xFF\xFE", "+//+"}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(Base64Encode(bytes), text);
        EXPECT_EQ(Base64Decode(text), bytes);
    }
    EXPECT_EQ(Base64Decode("Zm9v\r\nYmFy"), "foobar");
    // In turn: missing padding, too much padding, data after padding, and a symbol of the URL
    // alphabet.
    for (const char* text : {"Zg", "Z===", "Zg=a", "Zm-v"}) EXPECT_THROW(Base64Decode(text), CodecError) << text;
}

TEST(Gzip, ReadsTheStandardFormatAndItsOwnOutput) {
    EXPECT_EQ(GzipDecompress(Base64Decode("H4sIAAAAAAAAA8vJLyktBgC95xkxBQAAAA==")), "lotus");
    RandomGenerator random(1);
    // The noise grows from one size to the next, starting with empty input.
    std::string noise;
    for (const std::size_t size : {0, 16 << 10, 100'000}) {
        while (noise.size() < size) noise += static_cast<char>(random.NextBits());
        EXPECT_EQ(GzipDecompress(GzipCompress(noise)), noise);
    }
}

TEST(Gzip, RefusesDamagedAndOversizedData) {
    std::string packed = GzipCompress(std::string(100'000, 'a'));
    // The size limit is inclusive: 100,000 bytes pass, and a limit one lower throws.
    EXPECT_EQ(GzipDecompress(packed, 100'000).size(), 100'000u);
    EXPECT_THROW(GzipDecompress(packed, 99'999), CodecError);
    EXPECT_THROW(GzipDecompress(packed.substr(0, packed.size() - 1)), CodecError);
    EXPECT_THROW(GzipDecompress(""), CodecError);
    // A gzip stream ends in a four-byte checksum and a four-byte length, so this flips a bit in
    // the checksum's last byte.
    packed[packed.size() - 5] ^= 1;
    EXPECT_THROW(GzipDecompress(packed), CodecError);
}

TEST(TripleDes, MatchesAKnownCipherTextUnderAnMd5Key) {
    const std::string key = Md5("abc");
    EXPECT_EQ(HexEncode(key), "900150983cd24fb0d6963f7d28e17f72");
    const std::string cipherText = Base64Decode("bL1aSUz+z81JjeJt5nkepw==");
    EXPECT_EQ(TripleDesEncrypt("bamboo garden", key), cipherText);
    EXPECT_EQ(TripleDesDecrypt(cipherText, key), "bamboo garden");
    EXPECT_THROW(TripleDesDecrypt(cipherText, Md5("other")), CodecError);
    // Fifteen bytes are not a whole number of 8-byte cipher blocks.
    EXPECT_THROW(TripleDesDecrypt(cipherText.substr(1), key), CodecError);
    EXPECT_THROW(TripleDesEncrypt("", "short"), CodecError);
}

}  // namespace
}  // namespace kio
