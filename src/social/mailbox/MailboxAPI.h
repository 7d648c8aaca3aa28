#pragma once

#include "api/platform/PlatformClient.h"
#include "engine/json/Fields.h"

#include <optional>

namespace Brimwold::Mailbox {

/// The game that a message is meant for; "All" is for every game.
BOOST_DEFINE_ENUM_CLASS(GameAudience, All, Thistlewick, Quillhaven)

struct Message {
    struct Reward {
        std::string rewardClaimableId;
        bool claimed = false;
        bool autoClaim = false;
        std::string claimedAt;
        JSON_FIELDS(Reward, rewardClaimableId, claimed, autoClaim, claimedAt)
    };

    int messageId = 0;
    bool isRead = false;
    std::string title;
    std::string from;
    std::string body;
    std::string image;
    std::string gameAudience;
    std::string sentAt;
    std::optional<Reward> reward;

    bool HasReward() const { return reward.has_value(); }
    JSON_FIELDS(Message, messageId, isRead, title, from, body, image, gameAudience, sentAt, reward)
};

/// One item that a claim hands out. Category and type carry the numbers of the game's own reward enumerations.
struct DatabaseReward {
    int type = 0;
    int id = 0;
    std::string name;
    std::string spineSkin = "default";
    int category = 0;
    int quantity = 0;
    bool operator==(const DatabaseReward&) const = default;
    JSON_FIELDS(DatabaseReward, type, id, name, spineSkin, category, quantity)
};

struct ClaimRewardBody {
    std::string game;
    std::string rewardClaimableId;
    JSON_FIELDS(ClaimRewardBody, game, rewardClaimableId)
};

/// The player's mailbox on the general service, and the claims of its rewards. Every request carries the session
/// token given to Init.
class MailboxAPI : public PlatformClient<MailboxAPI> {
public:
    void Init(const std::string& key, EnvironmentTypes environment, IResponseProxy* responseProxy);
    EnvironmentTypes GetEnvironment() const { return currentEnvironment; }
    const std::string& AuthorizationKey() const { return authorizationKey; }

    Promise<std::vector<Message>> GetMessages(int playerId, GameAudience game) const;
    Promise<std::string> ReadMessage(int playerId, int messageId) const;
    Promise<std::string> DeleteMessage(int playerId, int messageId) const;
    Promise<std::vector<DatabaseReward>> ClaimReward(int playerId, const std::string& rewardClaimableId,
                                                     GameAudience game) const;
    Promise<int> GetUnreadMessageCount(int playerId, GameAudience game) const;

    void GetMessagesAsync(int playerId, GameAudience game, ResultCallback<std::vector<Message>> onResult,
                          ErrorCallback onError) const;
    void ReadMessageAsync(int playerId, int messageId, ResultCallback<std::string> onResult,
                          ErrorCallback onError) const;
    void DeleteMessageAsync(int playerId, int messageId, ResultCallback<std::string> onResult,
                            ErrorCallback onError) const;
    void ClaimRewardAsync(int playerId, const std::string& rewardClaimableId, GameAudience game,
                          ResultCallback<std::vector<DatabaseReward>> onResult, ErrorCallback onError) const;

    /// Unread messages of that game or of all games; another game's never count.
    static int CountUnread(const std::vector<Message>& messages, GameAudience game);

private:
    Http::Headers Headers() const;
    std::string MailboxAddress(int playerId) const;

    std::string authorizationKey;
};

} // namespace Brimwold::Mailbox

using Brimwold::Mailbox::DatabaseReward;
using Brimwold::Mailbox::GameAudience;
using Brimwold::Mailbox::MailboxAPI;
using MailboxMessage = Brimwold::Mailbox::Message;
