#include "core/util/JwtDecoder.h"

#include "engine/crypto/Base64.h"
#include "support/LogWatch.h"

#include <gmock/gmock.h>

using namespace testing;

TEST(JwtDecoder, ReadsBothAlphabetsWithOrWithoutThePrefix) {
    const std::string payload = R"({"motto":"???>>>~"})";
    ASSERT_THAT(Base64UrlEncode(payload), HasSubstr("_"));
    EXPECT_EQ(JwtDecoder::DecodeJwt("JWT h." + Base64UrlEncode(payload) + ".s"), payload);
    EXPECT_EQ(JwtDecoder::DecodeJwt("h." + Base64Encode(payload) + ".s"), payload);
    EXPECT_EQ(JwtDecoder::DecodeJwt("h..s"), "");
    EXPECT_EQ(JwtDecoder::DecodeJwt("h.YWJjZ.s"), "abc") << "a stray character is dropped";
}

TEST(JwtDecoder, AMalformedTokenThrowsAndIsNotQuotedInTheLog) {
    const LogWatch log;
    for (const char* token : {"", "secret.b", "secret.b.c.d", "secret.****.c"}) {
        EXPECT_THROW(JwtDecoder::DecodeJwt(token), InvalidTokenException) << token;
    }
    EXPECT_EQ(log.messages.size(), 4u);
    EXPECT_THAT(log.messages, Each(AllOf(StartsWith("Error decoding JWT: "), Not(HasSubstr("secret")))));
}

TEST(JwtDecoder, OnlyAWholeNumberInThePastProvesExpiry) {
    const std::pair<const char*, bool> cases[] = {{R"({"exp":999})", true},
                                                  {R"({"exp":1000})", true},
                                                  {R"({"exp":1001})", false},
                                                  {R"({"exp":"999"})", false},
                                                  {R"({"exp":99.5})", false},
                                                  {R"({"exp":-99999999999999})", false},
                                                  {"{}", false},
                                                  {"not JSON", false}};
    for (const auto& [payload, expired] : cases) {
        const std::string token = "JWT h." + Base64UrlEncode(payload) + ".s";
        EXPECT_EQ(JwtDecoder::HasExpired(token, DateTime::FromUnixSeconds(1000)), expired) << payload;
    }
}
