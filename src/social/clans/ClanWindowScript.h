#pragma once

#include "api/Clan.h"
#include "core/windows/ITrackableWindow.h"
#include "core/windows/WindowScript.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

/// A row of any team list: a member, a request or invitation, or a team to join. Its window decides what the action
/// button does.
class ClanRowController : public Element {
public:
    void Show(int rank, const std::string& name, int shards, const std::string& action, bool odd);

    Child<Button> actionButton{this, "Action"};

private:
    Child<Label> rankText{this, "Rank"};
    Child<Label> nameText{this, "Name"};
    Child<Label> shardCount{this, "ShardCount"};
};

/// Teams, which the clan building's option bar opens: the player's own team with its members, or the teams to join,
/// the invitations and requests, and founding a new one. Every change reloads what it changed once the server answered.
class ClanWindowScript : public WindowScript, public ITrackableWindow {
public:
    static constexpr int clanSizeMax = 10;
    static inline Ref<ClanWindowScript> instance;

    std::string WindowID() const override { return "ClanWindow"; }

    void ShowMyClan();

private:
    void Awake() override;
    void ShowScreen(Element* screen);
    void Track(const char* key);
    void ShowClan(const Clan::ClanData& clan);
    void ShowMembers();
    void ShowRequests();
    void LeaveClan();
    void InviteClanMember();
    void ClickJoinClan();
    void RenderClansToJoin(const std::vector<Clan::ClanData>& clans);
    void RenderClanRequests();
    void Join(const Clan::ClanData& clan);
    void SetJoinText();
    void OnClickCreate();
    /// Ends the wait with a message when the model never answers, as after a failure.
    void AwaitAnswer();
    void ClearRows(std::vector<Ref<ClanRowController>>& rows);
    Ref<ClanRowController> AddRow(Element& container, std::vector<Ref<ClanRowController>>& rows);
    static std::string ServerMessage(const std::string& answer, const std::string& prefix, const std::string& fallback);

    Child<Element> loadingScreen{this, "LoadingScreen"};
    Child<Element> loadingSpinner{this, "LoadingSpinner"};
    Child<Label> loadingText{this, "LoadingText"};
    Child<Element> myClanScreen{this, "MyClanScreen"};
    Child<Element> joinClanScreen{this, "JoinClanScreen"};
    Child<Element> createClanScreen{this, "CreateClanScreen"};
    Child<Button> backButton{this, "BackButton"};
    Child<Label> clanName{this, "ClanName"};
    Child<Label> clanType{this, "ClanType"};
    Child<Label> clanLeader{this, "ClanLeader"};
    Child<Label> clanMembers{this, "ClanMembers"};
    Child<Label> clanWins{this, "ClanWins"};
    Child<Label> clanWinStreak{this, "ClanWinStreak"};
    Child<Label> clanShards{this, "ClanShards"};
    Child<Label> clanQuestions{this, "ClanQuestions"};
    Child<Label> clanQuestionStreak{this, "ClanQuestionStreak"};
    Child<Label> clanCreated{this, "ClanCreated"};
    Child<Element> memberContainer{this, "MemberContainer"};
    Child<Button> requestButton{this, "RequestButton"};
    Child<Element> numOfRequests{this, "NumOfRequests"};
    Child<Button> inviteButton{this, "InviteButton"};
    Child<Button> leaveButton{this, "LeaveButton"};
    Child<Button> searchButton{this, "SearchButton"};
    Child<Element> clansToJoin{this, "ClansToJoinContainer"};
    Child<Element> noClansFound{this, "NoClansFoundText"};
    Child<Label> requestNumberText{this, "RequestNumberText"};
    Child<Element> inviteContainer{this, "InviteContainer"};
    Child<Element> noInvitesFound{this, "NoInvitesFoundText"};
    Child<InputField> nameField{this, "Name"};
    Child<Label> joinTypeText{this, "JoinType"};
    Child<Button> prevType{this, "PrevType"};
    Child<Button> nextType{this, "NextType"};
    Child<Button> createButton{this, "CreateButton"};
    Child<Button> joinClanButton{this, "JoinClanButton"};

    std::optional<Clan::ClanData> clanData;
    std::vector<Clan::ClanRequest> clanRequests;
    std::vector<Ref<ClanRowController>> memberRows;
    std::vector<Ref<ClanRowController>> clanRows;
    std::vector<Ref<ClanRowController>> inviteRows;
    bool isLeader = false;
    bool showingRequests = false;
    /// The create screen's visit is reported the first time the window shows it.
    bool createScreenSeen = false;
    int type = Clan::Constants::joinTypeOpen;
    /// Counts the loads of the own team; a late answer to an older one is dropped.
    int load = 0;
};
