/*
 * Checks Base64, hashing and AES-ECB against fixed results, and that malformed input yields no
 * value instead of wrong bytes.
 */
#include "engine/crypto/Crypto.h"

#include "engine/crypto/Base64.h"

#include <gtest/gtest.h>

TEST(Base64, BothAlphabets) {
    EXPECT_EQ(Base64Encode("foob"), "Zm9vYg==");
    EXPECT_EQ(Base64Encode("\xFB\xFF"), "+/8=");
    EXPECT_EQ(Base64UrlEncode("\xFB\xFF"), "-_8");
    for (const char* text : {"+/8=", "-_8", "+/\n8"}) EXPECT_EQ(Base64Decode(text), "\xFB\xFF") << text;
    // "Zm9vY" leaves one character over, whose 6 bits cannot fill a byte.
    for (const char* text : {"Zm9vY", "Zm=9v", "Zm9*"}) EXPECT_EQ(Base64Decode(text), std::nullopt) << text;
}

TEST(Crypto, MatchesThePublishedVectors) {
    EXPECT_EQ(HexEncode(Sha256("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(HexEncode(HmacSha256("Jefe", "what do ya want for nothing?")),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
    const std::string zeros(16, '\0');
    EXPECT_EQ(HexEncode(AesEcbEncrypt(zeros, zeros)->substr(0, 16)), "66e94bd4ef8a2c3b884cfa59ca342b2e");
}

TEST(Crypto, AesRefusesBadKeysAndBadPadding) {
    const std::string key(24, 'k');
    const std::string cipher = AesEcbEncrypt(key, "a secret longer than one block").value();
    EXPECT_EQ(AesEcbDecrypt(key, cipher), "a secret longer than one block");
    // The first block alone decrypts to "a secret longer ", whose last byte, a space or 32, cannot
    // be a padding length in a 16-byte block.
    EXPECT_FALSE(AesEcbDecrypt(key, cipher.substr(0, 16)));
    EXPECT_FALSE(AesEcbEncrypt("short", "text"));
}
