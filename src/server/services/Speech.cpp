// Reading aloud.

#include "server/services/Services.h"

namespace server {
namespace {

/// About three times the longest passage.
constexpr std::size_t MaxTextBytes = 8000;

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

Response Speak(Call& call) {
    const Json body = call.Body();
    const Utterance utterance{SpeakableText(ReadText(body, "text", MaxTextBytes)), Choose(Pitches, body, "voice"),
                              Choose(Stretches, body, "speed")};
    if (utterance.text.empty()) throw Refusal(Status::BadRequest, "There is nothing to read aloud.");
    return {"audio/mpeg", call.backend.narrator.Read(utterance)};
}

} // namespace

Routes SpeechRoutes() {
    return {{"POST", "v1/tts", Access::Key, Speak, {.lane = Lane::Speech}}};
}

} // namespace server
