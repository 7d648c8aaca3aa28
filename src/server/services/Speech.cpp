// Reading aloud.

#include "server/auth/Token.h"
#include "server/services/Services.h"

namespace server {
namespace {

/// There is one voice, which the names pitch differently.
constexpr std::array<std::pair<std::string_view, float>, 6> Pitches{
    {{"Joanna", 172}, {"Joey", 125}, {"Amy", 190}, {"Brian", 110}, {"Kimberly", 160}, {"Matthew", 118}}};
constexpr std::array<std::pair<std::string_view, float>, 5> Stretches{
    {{"xslow", 1.4f}, {"slow", 1.18f}, {"medium", 1}, {"fast", 0.88f}, {"xfast", 0.75f}}};

float Choose(const auto& table, const Json& body, const char* member) {
    const std::string chosen = ReadText(body, member);
    for (const auto& [name, value] : table) {
        if (name == chosen) return value;
    }
    RefuseMember(member);
}

/// The player, when the client says who it is, or else its address. The game's own clients say.
std::string ReaderOf(const Call& call) {
    const auto player = VerifyToken(call.request.Header("player-token"), call.backend.keys.session, call.now);
    return player ? "player " + *player : "address " + call.request.peer;
}

Response Speak(Call& call) {
    const Json body = call.Body();
    const Utterance utterance{SpeakableText(ReadText(body, "text", Narrator::MaxTextBytes)),
                              Choose(Pitches, body, "voice"), Choose(Stretches, body, "speed")};
    if (utterance.text.empty()) throw Refusal(Status::BadRequest, "There is nothing to read aloud.");
    return {"audio/mpeg", call.backend.narrator.Read(utterance, ReaderOf(call))};
}

} // namespace

Routes SpeechRoutes() {
    return {{"POST", "v1/tts", Access::Key, Speak, {.lane = Lane::Speech}}};
}

} // namespace server
