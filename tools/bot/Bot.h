#pragma once

#include <deque>

#include "server/http/Message.h"

/// A client of the server with no game around it, for the server's tests and its benchmark. Everything blocks, and
/// throws when the connection fails.
namespace server {

struct Reply {
    Json Document() const { return Json::parse(body); }

    int status = 0;
    std::string body;
};

/// One loopback connection, on which anything at all can be sent.
class Wire {
public:
    /// From `from`, which may be any loopback address, so that a test can play several computers.
    explicit Wire(std::uint16_t port, const std::string& from = "127.0.0.1");
    Wire(const Wire&) = delete;
    Wire& operator=(const Wire&) = delete;
    ~Wire();

    void Write(std::string_view bytes) const;
    void WriteRequest(std::string_view method, std::string_view path, std::string_view body,
                      const Fields& headers) const;
    Reply ReadReply();
    bool HasInput() const;

private:
    void ReadMore();

    int descriptor;
    std::string unread;
};

/// Opens that many connections from one address, as a client that wants to crowd out the others: every second one
/// asks for something once and then reads nothing and says nothing more, the others never ask. Returns once the
/// server has taken them all in.
std::deque<Wire> Crowd(std::uint16_t port, const std::string& from, int count);

/// Plays one child. Paths have no leading "/".
class Bot {
public:
    /// Takes the text of client.json.
    explicit Bot(std::string_view configuration);

    Reply Send(std::string_view method, std::string_view path, std::string_view body, const Fields& headers = {});
    /// With the session token.
    Reply AsPlayer(std::string_view method, std::string_view path, const Json& body = nullptr);
    /// With the platform key.
    Reply AsClient(std::string_view method, std::string_view path, const Json& body = nullptr);
    /// Throws unless the answer is 200.
    Json Get(std::string_view path);

    /// When it succeeds, the token and the ids below are set.
    Reply SignIn(const std::string& username, const std::string& password);
    Reply Save(const Json& members);
    Json NextQuestion();
    /// The body that submits an answer, signed as the game signs it.
    std::string SignedAnswer(const Json& question, const Json& answer) const;
    Reply Submit(std::string_view signedAnswer);
    /// What the game would accept for that question.
    static Json RightAnswer(const Json& question);

    /// The next question on a campaign level's passage, and an answer to the last one asked.
    /// A campaign level's question; the older window asks in the "older" dialect.
    Reply ReadPassage(int level, const std::string& dialect = {});
    Reply AnswerPassage(int level, const Json& answer);
    /// The record that the game sends after attacking `enemy`, as the answer to scene/enemy gave it. It claims to take
    /// `loot` of what could be looted and to win `stars`; what it deploys is a swarm of flyers that razes a small
    /// base when `stars` is above 0, and else one figment, which the server plays again to score it.
    Json RecordOf(const Json& enemy, int stars, float loot) const;

    Json configuration;
    std::uint16_t port;
    /// The loopback address that this child's computer has.
    std::string address = "127.0.0.1";
    std::string token;
    std::string playerId;
    std::string sceneId;
    int learnerId = 0;

private:
    std::unique_ptr<Wire> wire;
};

} // namespace server
