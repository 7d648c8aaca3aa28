/*
 * Declares the clan operations together with the records they send and receive. The records list
 * their members in JSON_FIELDS under the same names, so a renamed member changes the format shared
 * with the server. ClanData and ClanPlayer are nested in ClanRequest, which describes both the
 * members of a clan and those who wait to join. The callback types show the two styles of answer:
 * Done carries a flag, the list callbacks carry only data.
 */
#pragma once

#include "engine/json/Fields.h"

#include <functional>
#include <string>
#include <vector>

/// Clans, which the game's texts call teams. Nothing is kept: each operation is one request. Those that do not answer
/// with a flag of success call back only when they succeed; most show a failure to the player themselves.
class Clan {
public:
    // Two vocabularies that must not be mixed: the type of a clan is a number, while the status of
    // a membership is a text that is compared literally. The two type strings are for display
    // only.
    struct Constants {
        static constexpr int joinTypeOpen = 0;
        static constexpr int joinTypePrivate = 1;
        static constexpr auto joinTypeOpenString = "Open";
        static constexpr auto joinTypePrivateString = "Invite Only";
        static constexpr auto joinStatusActive = "Active";
        static constexpr auto joinStatusInvited = "Invited";
        static constexpr auto joinStatusRequested = "Requested";
        static constexpr auto joinStatusRejected = "Rejected";
    };

    struct ClanStats {
        int memberCount = 0;
        int wins = 0;
        int winStreak = 0;
        int highWinStreak = 0;
        int attacks = 0;
        int shards = 0;
        int highShards = 0;
        int questionStreak = 0;
        int highQuestionStreak = 0;
        int questions = 0;
        int questionsCorrect = 0;
        // A new counter must be added to this list as well as to the struct, or it is neither read
        // nor written.
        JSON_FIELDS(ClanStats, memberCount, wins, winStreak, highWinStreak, attacks, shards, highShards, questionStreak,
                    highQuestionStreak, questions, questionsCorrect)
    };

    struct ClanPlayer {
        std::string _id;
        std::string username;
        int numOfShards = 0;
        JSON_FIELDS(ClanPlayer, _id, username, numOfShards)
    };

    struct ClanData {
        std::string _id;
        std::string name;
        std::string description;
        ClanPlayer leader;
        std::string createdDate;
        ClanStats stats;
        // A clan record starts out as private, so one built without a type is not open to everyone
        // by accident.
        int joinType = Constants::joinTypePrivate;
        // Empty until it is read from an answer or set by SetDefaultJoinStatusFromType; changing
        // `joinType` does not update it.
        std::string defaultJoinStatus;

        // Gives the display text for `joinType`, not the number.
        std::string GetJoinType() const;
        std::string GetCreatedDate() const;
        void SetDefaultJoinStatusFromType();
        JSON_FIELDS(ClanData, _id, name, description, leader, createdDate, stats, joinType, defaultJoinStatus)
    };

    /// A membership, or a request or invitation to join.
    struct ClanRequest {
        std::string _id;
        ClanPlayer player;
        ClanData clan;
        std::string role;
        // Holds one of the joinStatus texts; JoinClan takes "Active" to mean a full member.
        std::string status;
        JSON_FIELDS(ClanRequest, _id, player, clan, role, status)
    };

    struct JoinRequest {
        std::string clanId;
        // Preset, so that a request can be made from the clan's id alone, as in `{clanId}`.
        std::string status = Constants::joinStatusRequested;
        JSON_FIELDS(JoinRequest, clanId, status)
    };

    /// Serves for accepting a request, too.
    struct RemoveRequest {
        // The capital letter matters: the member's name serves as the JSON key, so it cannot be
        // changed to match the other records without changing the request.
        std::string ClanRequestId;
        JSON_FIELDS(RemoveRequest, ClanRequestId)
    };

    struct ChangeRoleRequest {
        // The order of these members is relied on, since ChangeRole fills them by position.
        std::string clanId;
        std::string playerId;
        std::string newRole;
        JSON_FIELDS(ChangeRoleRequest, clanId, playerId, newRole)
    };

    struct InviteRequest {
        std::string username;
        JSON_FIELDS(InviteRequest, username)
    };

    using Done = std::function<void(bool success)>;
    using ClansCallback = std::function<void(const std::vector<ClanData>&)>;
    using RequestsCallback = std::function<void(const std::vector<ClanRequest>&)>;

    /// Gives nothing for a player without a clan.
    static void GetMyClan(std::function<void(const std::optional<ClanData>&)> callback);
    // A failure is logged without an alert, and the callback does not run.
    static void GetClanRequests(RequestsCallback callback);
    // Members come as ClanRequest records, so the role and status stand beside the player.
    // Failures are as quiet as for GetClanRequests.
    static void GetClanMembers(const std::string& clanId, RequestsCallback callback);
    static void GetRandomClans(ClansCallback callback);
    static void Search(const std::string& searchBy, ClansCallback callback);
    // `joinType` is one of the joinType numbers; the starting status of newcomers is derived from
    // it. The callback runs on failure, too, with false.
    static void CreateClan(const std::string& name, int joinType, Done callback);
    /// `member` is false while the request waits for the leader.
    static void JoinClan(const std::string& clanId, std::function<void(bool member)> callback);
    // Unlike the operations that take a Done, this one has no flag, and it does not call back when
    // the removal fails.
    static void RemoveInvite(const std::string& clanRequestId, std::function<void()> callback);
    static void AcceptRequest(const std::string& clanRequestId, Done callback);
    // The callback gets false on failure, but the player sees no alert, so telling them is up to
    // the caller.
    static void ChangeRole(const std::string& clanId, const std::string& playerId, const std::string& newRole,
                           Done callback);
};
