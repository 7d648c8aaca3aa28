/*
 * Talks HTTP/1.1 to a server on this machine over plain blocking sockets. Wire carries the bytes
 * of one connection and cuts replies out of what arrives, while Bot builds requests with the right
 * key or token on top of it and keeps one Wire open between them. SignIn comes first, since it
 * sets the token and ids that the player's and learner's requests put in their headers, paths and
 * bodies. SignedAnswer and RecordOf only build bodies, which the caller then sends.
 */
#include "bot/Bot.h"

#include <arpa/inet.h>
#include <poll.h>
#include <unistd.h>

#include "engine/crypto/Base64.h"
#include "engine/crypto/Crypto.h"
#include "engine/text/Strings.h"

namespace server {
namespace {

// Bounds each single recv, not a whole reply: after 120 seconds of silence recv fails and ReadMore
// throws, so a stuck server can't hang the caller for ever.
constexpr timeval LongestWait{.tv_sec = 120};

// Puts the body into the message, since the server's own words usually tell more than the status.
Json Expect200(const Reply& reply) {
    if (reply.status != 200) throw std::runtime_error(fmt::format("Status {}: {}", reply.status, reply.body));
    return reply.Document();
}

} // namespace

// Binds to `from` before connecting, so the server sees that address as the peer. The source port
// stays 0, which lets the system choose a free one.
Wire::Wire(std::uint16_t port, const std::string& from) : descriptor(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    setsockopt(descriptor, SOL_SOCKET, SO_RCVTIMEO, &LongestWait, sizeof LongestWait);
    sockaddr_in source{.sin_family = AF_INET};
    const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    if (inet_pton(AF_INET, from.c_str(), &source.sin_addr) == 1 &&
        bind(descriptor, reinterpret_cast<const sockaddr*>(&source), sizeof source) == 0 &&
        connect(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
        return;
    }
    // The destructor doesn't run when a constructor throws, so the descriptor is closed by hand.
    close(descriptor);
    throw std::runtime_error("Cannot connect.");
}

Wire::~Wire() {
    close(descriptor);
}

// send may take only part of the bytes, so the loop drops what went out and goes on with the rest.
// MSG_NOSIGNAL turns a connection closed by the server into an error to throw, where SIGPIPE would
// end the process.
void Wire::Write(std::string_view bytes) const {
    while (!bytes.empty()) {
        const ssize_t sent = send(descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent < 0) throw std::runtime_error("Cannot send.");
        bytes.remove_prefix(sent);
    }
}

void Wire::WriteRequest(std::string_view method, std::string_view path, std::string_view body,
                        const Fields& headers) const {
    // The "/" is added here, so "version" is sent as "GET /version". Content-Length is written for
    // an empty body too, as 0.
    std::string head = fmt::format("{} /{} HTTP/1.1\r\nHost: bot\r\nContent-Length: {}\r\n", method, path, body.size());
    for (const auto& [name, value] : headers) head += fmt::format("{}: {}\r\n", name, value);
    Write(head.append("\r\n").append(body));
}

// Reads until the blank line that ends the head, then until the whole body is there. It relies on
// a Content-Length field spelled just like this; other framing isn't understood.
Reply Wire::ReadReply() {
    while (unread.find("\r\n\r\n") == unread.npos) ReadMore();
    const std::size_t bodyStart = unread.find("\r\n\r\n") + 4;
    constexpr std::string_view LengthField = "Content-Length:";
    // Twelve characters are room enough for the number, and stoul skips the blank and stops at the
    // line's end: " 17\r\n" gives 17.
    const std::size_t length = std::stoul(unread.substr(unread.find(LengthField) + LengthField.size(), 12));
    while (unread.size() < bodyStart + length) ReadMore();
    // The status follows the first blank of the reply: from "HTTP/1.1 200 OK" this takes " 200",
    // which stoi reads as 200.
    Reply reply{std::stoi(unread.substr(unread.find(' '), 4)), unread.substr(bodyStart, length)};
    // Bytes past the body belong to the next reply and stay in unread for the next call.
    unread.erase(0, bodyStart + length);
    return reply;
}

// Looks without waiting. A connection that the server has closed counts as input too, and bytes
// already moved to unread don't.
bool Wire::HasInput() const {
    pollfd watched{.fd = descriptor, .events = POLLIN};
    return poll(&watched, 1, 0) > 0;
}

void Wire::ReadMore() {
    std::array<char, 65536> bytes;
    const ssize_t size = recv(descriptor, bytes.data(), bytes.size(), 0);
    // 0 means that the server closed the connection, a negative size an error or the timeout.
    if (size <= 0) throw std::runtime_error("The connection ended.");
    unread.append(bytes.data(), size);
}

// A deque builds each Wire in place and doesn't move it when growing, which matters as a Wire
// can't be copied or moved. For a count of 4, connections 0 and 2 ask and 1 and 3 stay silent;
// with the one added at the end, 5 are returned.
std::deque<Wire> Crowd(std::uint16_t port, const std::string& from, int count) {
    std::deque<Wire> crowd;
    for (int i = 0; i < count; ++i) {
        const Wire& wire = crowd.emplace_back(port, from);
        if (i % 2 == 0) wire.WriteRequest("GET", "version", "", {});
    }
    // The last one asks, and its answer shows that the server has met them all.
    crowd.emplace_back(port, from).WriteRequest("GET", "version", "", {});
    crowd.back().ReadReply();
    return crowd;
}

// The port is what follows the last ":" of "api", and stoi stops at the first character that isn't
// a digit, so ":8080/" gives 8080. configuration is declared before port and so is parsed by then.
Bot::Bot(std::string_view text)
    : configuration(Json::parse(text)), port(std::stoi(Split(configuration["api"].get<std::string>(), ':').back())) {}

// Connects on first use and after a refusal, so a change of address takes effect only with the
// next new connection.
Reply Bot::Send(std::string_view method, std::string_view path, std::string_view body, const Fields& headers) {
    if (!wire) wire = std::make_unique<Wire>(port, address);
    wire->WriteRequest(method, path, body, headers);
    Reply reply = wire->ReadReply();
    // The server hangs up after some refusals.
    if (reply.status >= 400) wire.reset();
    return reply;
}

Reply Bot::AsPlayer(std::string_view method, std::string_view path, const Json& body) {
    // A null body is sent as nothing at all; dump would write the word null.
    return Send(method, path, body.is_null() ? "" : body.dump(), {{"Authorization", token}});
}

Reply Bot::AsClient(std::string_view method, std::string_view path, const Json& body) {
    return Send(method, path, body.is_null() ? "" : body.dump(), {{"Authorization", configuration["platform_key"]}});
}

Json Bot::Get(std::string_view path) {
    return Expect200(AsPlayer("GET", path));
}

// A refused sign-in returns before anything is changed, so an earlier token and its ids stay in
// place.
Reply Bot::SignIn(const std::string& username, const std::string& password) {
    Reply reply = AsClient("POST", "api-gateway/auth/player", {{"username", username}, {"password", password}});
    if (reply.status != 200) return reply;
    token = reply.Document()["token"];
    // The token's middle part, between the dots, holds its claims as Base64 of JSON.
    const Json claims = Json::parse(Base64Decode(Split(token, '.').at(1)).value());
    playerId = claims.at("_id");
    learnerId = claims.at("educationUserId");
    // Needs the new token, which Get sends, so it comes after it is set. Throws if the scene isn't
    // given.
    sceneId = Get("scene/default").at("_id");
    return reply;
}

Reply Bot::Save(const Json& members) {
    return AsPlayer("PUT", "scene/" + sceneId + "?allowUnsafeUpdate=false", members);
}

Json Bot::NextQuestion() {
    return Expect200(AsClient("GET", fmt::format("v2.2/questions/{}", learnerId)));
}

// The message is put together as text because the signature covers its exact bytes: the HMAC is
// taken over the Base64 form, while the body carries the plain form. The ids come from SignIn.
std::string Bot::SignedAnswer(const Json& question, const Json& answer) const {
    const std::string message = fmt::format(
        R"({{"passageTime":13,"lessonTime":0.1,"clicks":3,"_id":"{}","userId":"{}","questionId":{},"answer":{}}})",
        playerId, learnerId, question["question"]["id"].dump(), answer.dump());
    const std::string key = configuration["signing_key"];
    return fmt::format(R"({{"message":{},"hmac":"{}"}})", message,
                       Base64Encode(HmacSha256(key, Base64Encode(message))));
}

Reply Bot::Submit(std::string_view signedAnswer) {
    // Goes straight to Send, because AsClient takes Json and would write the signed text out again
    // as a quoted string.
    return Send("POST", "v3/questions", signedAnswer, {{"Authorization", configuration["platform_key"]}});
}

Json Bot::RightAnswer(const Json& question) {
    // There is no stored answer to decode for free text. The quotes, braces and comma in this one
    // make it depend on correct escaping.
    if (question["questionType"] == "Open-Ended") return Json::array({R"(I liked the "ending", {really}: a lot.)"});
    return Json::parse(Base64Decode(question["question"]["answers"]["correct"].get<std::string>()).value());
}

Reply Bot::ReadPassage(int level, const std::string& dialect) {
    // Level 3 with the dialect "older" asks for "v2.1/single/3?dialect=older", and without a
    // dialect there is no query.
    const std::string query = dialect.empty() ? "" : "?dialect=" + dialect;
    return Send("GET", fmt::format("v2.1/single/{}{}", level, query), "",
                {{"Authorization", configuration["education_key"]}, {"userid", std::to_string(learnerId)}});
}

Reply Bot::AnswerPassage(int level, const Json& answer) {
    const Json body{
        {"passageTime", 12.5}, {"lessonTime", 0.1}, {"questionTime", 4.5}, {"clicks", 3}, {"answer", answer}};
    return Send("POST", fmt::format("v2.1/single/{}", level), body.dump(),
                {{"Authorization", configuration["education_key"]}, {"userid", std::to_string(learnerId)}});
}

// stars must be 0 to 3, as .at throws on anything else. loot is a fraction: with 1000 gold in the
// base, 200 is available, and a loot of 0.5 gains 100.
Json Bot::RecordOf(const Json& enemy, int stars, float loot) const {
    constexpr int SwarmSize = 40;
    const auto available = [&](const char* resource) {
        return static_cast<int>(0.2F * static_cast<float>(enemy["resources"].value(resource, 0)));
    };
    const int gold = available("gold"), elixir = available("elixir");
    const int percent = std::array{20, 55, 60, 100}.at(stars);
    const int earn = enemy["shardsToEarn"], lose = enemy["shardsToLose"];
    // A win pays by thirds: 2 stars with 30 to earn and 15 to lose give the attacker 20 and the
    // defender -10. With no star the attacker loses the full 15 and the defender gains it.
    const int attackerShards = stars > 0 ? static_cast<int>(std::lround(stars / 3.0F * earn)) : -lose;
    const int defenderShards = stars > 0 ? -static_cast<int>(std::lround(stars / 3.0F * lose)) : lose;
    // Flits at their highest level, from beside the grid's -x edge.
    const int troop = stars > 0 ? 6 : 1, level = stars > 0 ? 7 : 1, count = stars > 0 ? SwarmSize : 1;
    Json placements = Json::array();
    // The swarm stands in a line at x -2.5, with z from 1.5 to 40.5 in steps of 1.
    for (int placed = 0; placed < count; ++placed) {
        placements.push_back({{"troopId", troop},
                              {"skinId", 0},
                              {"spineSkin", "default"},
                              {"level", level},
                              {"posX", stars > 0 ? -2.5 : 2.5},
                              {"posZ", stars > 0 ? 1.5 + placed : -1.5},
                              {"isSpell", false},
                              {"secondsWhenPlaced", 31.25}});
    }
    const Json army{{"quantity", count}, {"itemId", troop},           {"spineSkin", "default"},
                    {"level", level},    {"buildPointsRemaining", 0}, {"numComplete", 0},
                    {"heroId", -1}};
    return {{"_id", ""},
            {"attackerUsername", "someone"},
            {"defenderUsername", enemy["username"]},
            {"attackerTotalShards", enemy["attackerTotalShards"]},
            {"defenderTotalShards", enemy["defenderTotalShards"]},
            {"secondsToAttack", 180},
            {"secondsAttacked", 61.5},
            {"goldAvailable", gold},
            {"goldGained", static_cast<int>(loot * static_cast<float>(gold))},
            {"elixirAvailable", elixir},
            {"elixirGained", static_cast<int>(loot * static_cast<float>(elixir))},
            {"goldToAdd", 0},
            {"elixirToAdd", 0},
            {"shardsAvailable", earn},
            {"shardsToLose", lose},
            {"defenderShards", defenderShards},
            {"attackerShards", attackerShards},
            {"troopsPlaced", placements.size()},
            {"troopsAvailable", stars > 0 ? SwarmSize : 5},
            {"troopsKilled", 0},
            {"revengeTaken", false},
            {"seen", false},
            {"troopPlacements", placements},
            {"troopsExpended", Json::array({army})},
            {"buildings", enemy["buildings"]},
            {"percentDamage", percent},
            {"totalHitPoints", 5000.5},
            {"townHallDestroyed", stars >= 2},
            {"numberOfStars", stars},
            {"attackerVictory", stars > 0},
            {"attackStartSeconds", 30.5},
            {"attackerAvatarData", {{"head", "head 0"}, {"body", "body 0"}, {"lvl", 1}}},
            {"defenderAvatarData", enemy.value("avatarData", Json::object())},
            {"backgroundId", 0},
            {"petProgress", Json::array()},
            {"seed", 20270106}};
}

} // namespace server
