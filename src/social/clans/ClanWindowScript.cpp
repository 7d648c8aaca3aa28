#include "social/clans/ClanWindowScript.h"

#include "api/Player.h"
#include "api/endpoints/ClanAPI.h"
#include "core/windows/UIManager.h"
#include "engine/runtime/Templates.h"
#include "engine/text/Numbers.h"
#include "net/APIUtils.h"
#include "telemetry/AnalyticsController.h"
#include "telemetry/AnalyticsDispatcher.h"

namespace {

constexpr float AnswerLimit = 10;
constexpr auto NotLoaded = "Your team could not be loaded. Please try again later.";

bool IsOpen(const Clan::ClanData& clan) {
    return clan.joinType == Clan::Constants::joinTypeOpen;
}

} // namespace

void ClanRowController::Show(int rank, const std::string& name, int shards, const std::string& action, bool odd) {
    rankText->SetText(rank > 0 ? std::to_string(rank) : "");
    nameText->SetText(name);
    shardCount->SetText(FormatN0(shards));
    actionButton->SetText(action);
    actionButton->SetActive(!action.empty());
    Set("odd", odd);
}

std::string ClanWindowScript::ServerMessage(const std::string& answer, const std::string& prefix,
                                            const std::string& fallback) {
    const std::string message = APIUtils::ErrorMessage(answer, "");
    return message.empty() ? fallback : prefix + message;
}

void ClanWindowScript::Awake() {
    isMenu = true;
    instance = this;
    backButton->OnClick.Add(this, [this] {
        Track("ClickBtn:Back");
        ShowMyClan();
    });
    requestButton->OnClick.Add(this, &ClanWindowScript::ShowRequests);
    inviteButton->OnClick.Add(this, &ClanWindowScript::InviteClanMember);
    leaveButton->OnClick.Add(this, &ClanWindowScript::LeaveClan);
    searchButton->OnClick.Add(this, [this] {
        UIManager::ShowInputConfirm("Search by Quill Team name!", WhileAlive([this](const std::string& text) {
                                        Clan::Search(
                                            text, WhileAlive([this](const auto& clans) { RenderClansToJoin(clans); }));
                                    }));
    });
    prevType->OnClick.Add(this, [this] {
        type = 1 - type;
        SetJoinText();
    });
    nextType->OnClick.Add(this, [this] {
        type = 1 - type;
        SetJoinText();
    });
    createButton->OnClick.Add(this, &ClanWindowScript::OnClickCreate);
    joinClanButton->OnClick.Add(this, &ClanWindowScript::ClickJoinClan);
    SetJoinText();
    ShowMyClan();
}

void ClanWindowScript::Track(const char* key) {
    AnalyticsDispatcher::TrackWindowEvent(*this, key);
}

void ClanWindowScript::ShowScreen(Element* screen) {
    for (Element* each : {&*loadingScreen, &*myClanScreen, &*joinClanScreen, &*createClanScreen})
        each->SetActive(each == screen);
    if (screen == &*createClanScreen && !createScreenSeen) {
        createScreenSeen = true;
        AnalyticsController::ReportScreenVisit("create_clan", "");
    }
}

void ClanWindowScript::AwaitAnswer() {
    loadingSpinner->SetActive(true);
    loadingText->SetActive(false);
    After(AnswerLimit, [this, asked = load] {
        if (asked != load || !loadingScreen->GetObject().IsActive()) return;
        loadingSpinner->SetActive(false);
        loadingText->SetText(NotLoaded);
        loadingText->SetActive(true);
    });
}

void ClanWindowScript::ShowMyClan() {
    Track("ClickBtn:ShowMyClan");
    backButton->SetActive(false);
    ShowScreen(&*loadingScreen);
    ++load;
    AwaitAnswer();
    Clan::GetMyClan(WhileAlive([this, asked = load](const std::optional<Clan::ClanData>& clan) {
        if (asked != load) return;
        if (!clan) {
            clanData.reset();
            return ShowScreen(&*createClanScreen);
        }
        ShowScreen(&*myClanScreen);
        ShowClan(*clan);
    }));
}

void ClanWindowScript::ShowClan(const Clan::ClanData& clan) {
    clanData = clan;
    isLeader = clan.leader.username == Player::GetUsername();
    const Clan::ClanStats& stats = clan.stats;
    clanName->SetText(clan.name);
    clanType->SetText(clan.GetJoinType());
    clanLeader->SetText("Leader: " + clan.leader.username);
    clanMembers->SetText(fmt::format("Members: {}/{}", stats.memberCount, clanSizeMax));
    clanWins->SetText(fmt::format("Wins: {} of {} challenges", FormatN0(stats.wins), FormatN0(stats.attacks)));
    clanWinStreak->SetText(
        fmt::format("Win streak: {}, best {}", FormatN0(stats.winStreak), FormatN0(stats.highWinStreak)));
    clanShards->SetText(fmt::format("Shards: {}, best {}", FormatN0(stats.shards), FormatN0(stats.highShards)));
    clanQuestions->SetText(
        fmt::format("Questions: {} right of {}", FormatN0(stats.questionsCorrect), FormatN0(stats.questions)));
    clanQuestionStreak->SetText(fmt::format("Question streak: {}, best {}", FormatN0(stats.questionStreak),
                                            FormatN0(stats.highQuestionStreak)));
    clanCreated->SetText("Since " + clan.GetCreatedDate());
    AnalyticsController::ReportScreenVisit("my_clan", "");
    ShowMembers();
}

void ClanWindowScript::ClearRows(std::vector<Ref<ClanRowController>>& rows) {
    for (const auto& row : std::exchange(rows, {})) row->Destroy();
}

Ref<ClanRowController> ClanWindowScript::AddRow(Element& container, std::vector<Ref<ClanRowController>>& rows) {
    const auto row = Templates::Create<ClanRowController>("ClanRow", &container.GetObject());
    rows.push_back(row);
    return row;
}

void ClanWindowScript::ShowMembers() {
    requestButton->SetActive(false);
    leaveButton->SetText("LEAVE");
    inviteButton->SetActive(true);
    showingRequests = false;
    ClearRows(memberRows);
    const Clan::ClanData clan = *clanData;
    Clan::GetClanMembers(clan._id, WhileAlive([this, clan](const std::vector<Clan::ClanRequest>& members) {
                             if (!clanData || clanData->_id != clan._id || showingRequests) return;
                             int rank = 0;
                             for (const Clan::ClanRequest& member : members) {
                                 const bool mine = member.player.username == Player::GetUsername();
                                 const auto row = AddRow(*memberContainer, memberRows);
                                 ++rank;
                                 row->Show(rank, member.player.username, member.player.numOfShards,
                                           isLeader && !mine ? "Make Leader" : "", rank % 2 == 1);
                                 row->actionButton->OnClick.Add(this, [this, clan, member] {
                                     UIManager::ShowConfirm(
                                         "Are you sure you want to promote " + member.player.username +
                                             " to Leader? This will remove your Leader status.",
                                         WhileAlive([this, clan, member] {
                                             Track("ClickBtn:ConfirmMakeLeader");
                                             Clan::ChangeRole(clan._id, member.player._id, "Leader",
                                                              WhileAlive([this](bool) { ShowMyClan(); }));
                                         }));
                                 });
                             }
                         }));
    if (!isLeader) return;
    Clan::GetClanRequests(WhileAlive([this](const std::vector<Clan::ClanRequest>& requests) {
        Log::Info("Got {} Requests to join clan.", requests.size());
        clanRequests = requests;
        requestButton->SetActive(!requests.empty() && !showingRequests);
        numOfRequests->Set("text", std::to_string(requests.size()));
    }));
}

void ClanWindowScript::ShowRequests() {
    showingRequests = true;
    ClearRows(memberRows);
    int rank = 0;
    for (const Clan::ClanRequest& request : clanRequests) {
        const auto row = AddRow(*memberContainer, memberRows);
        ++rank;
        row->Show(rank, request.player.username, request.player.numOfShards, "Accept", rank % 2 == 1);
        row->actionButton->OnClick.Add(this, [this, request] {
            Log::Info("Accepting Request");
            Clan::AcceptRequest(request._id, WhileAlive([this, request](bool accepted) {
                                    if (!accepted) return;
                                    AnalyticsController::JoinClan("Accepted Invite", request.clan._id);
                                    ShowMyClan();
                                }));
        });
    }
    inviteButton->SetActive(false);
    requestButton->SetActive(false);
    leaveButton->SetText("BACK");
}

void ClanWindowScript::LeaveClan() {
    if (showingRequests) return ShowMembers();
    const Clan::ClanData clan = *clanData;
    const bool alone = clan.stats.memberCount <= 1;
    if (isLeader && !alone) {
        return UIManager::ShowAlert("You can't leave a Team as the Leader! Make another member Leader first!", 3);
    }
    const auto done = [this, clan](bool deleted, const char* prefix, const char* fallback) {
        return WhileAlive([this, clan, deleted, prefix, fallback](int status, const std::string& answer) {
            // Only a team that was left is reported as left.
            if (status == 200) {
                AnalyticsController::LeaveClan(clan._id);
            } else {
                const std::string message = ServerMessage(answer, prefix, "");
                UIManager::ShowAlert(message.empty() ? fallback : message, message.empty() ? 3.5F : 2);
            }
            (void)deleted;
            ShowMyClan();
        });
    };
    if (!alone || !isLeader) {
        return UIManager::ShowConfirm("Are you sure you want to leave this Quill Team?", WhileAlive([done] {
                                          ClanAPI::LeaveClan(done(false, "Could not leave Team: ",
                                                                  "There was a problem leaving the team. Try again "
                                                                  "later."));
                                      }));
    }
    UIManager::ShowConfirm(
        "Are you sure you want to Leave this Team. This will permanently delete this Team because you are the only "
        "member.",
        WhileAlive([done] {
            ClanAPI::DeleteClan(
                done(true, "Could not delete Team: ", "There was a problem deleting the team. Try again later."));
        }));
}

void ClanWindowScript::InviteClanMember() {
    const Clan::ClanData clan = *clanData;
    if (clan.stats.memberCount >= clanSizeMax) {
        return UIManager::ShowAlert(
            fmt::format("The team is at maximum size! The maximum team size is {}.", clanSizeMax), 3);
    }
    if (!isLeader && !IsOpen(clan)) return UIManager::ShowAlert("Only the Leader can invite to this Team!", 3);
    UIManager::ShowInputConfirm(
        "Enter Username of player to invite.", WhileAlive([this, clan](const std::string& username) {
            ClanAPI::InviteClan(
                {username}, WhileAlive([this, clan, username](int status, const std::string& answer) {
                    if (status == 200) {
                        AnalyticsController::SendClanInvite(clan._id, username);
                        UIManager::ShowAlert("Invite sent!", 2);
                        return ShowMyClan();
                    }
                    Log::Info("{}", answer);
                    const std::string message = ServerMessage(answer, "Could not send invite to Team: ", "");
                    UIManager::ShowAlert(message.empty() ? "There was a problem sending the invite. Try again later."
                                                         : message,
                                         message.empty() ? 3.5F : 2);
                }));
        }));
}

void ClanWindowScript::ClickJoinClan() {
    Track("ClickBtn:JoinClan");
    backButton->SetActive(true);
    ShowScreen(&*joinClanScreen);
    ClearRows(clanRows);
    Clan::GetRandomClans(WhileAlive([this](const auto& clans) { RenderClansToJoin(clans); }));
    RenderClanRequests();
    AnalyticsController::ReportScreenVisit("join_clan", "");
}

void ClanWindowScript::RenderClansToJoin(const std::vector<Clan::ClanData>& clans) {
    ClearRows(clanRows);
    noClansFound->SetActive(clans.empty());
    int index = 0;
    for (const Clan::ClanData& clan : clans) {
        const auto row = AddRow(*clansToJoin, clanRows);
        row->Show(0, clan.name, clan.stats.shards, IsOpen(clan) ? "Join" : "Send Request", ++index % 2 == 1);
        row->actionButton->OnClick.Add(this, [this, clan] {
            Track(IsOpen(clan) ? "ClickBtn:Join" : "ClickBtn:RequestJoin");
            const std::string question =
                IsOpen(clan) ? "Are you sure you want to join the Quill Team " + clan.name +
                                   "? This will delete all join requests."
                             : "Are you sure you want to send a request to join the Quill Team " + clan.name + "? ";
            UIManager::ShowConfirm(question, WhileAlive([this, clan] {
                                       IsOpen(clan) ? AnalyticsController::JoinClan("Open Clan", clan._id)
                                                    : AnalyticsController::RequestJoinClan(clan._id);
                                       Join(clan);
                                   }));
        });
    }
}

void ClanWindowScript::Join(const Clan::ClanData& clan) {
    Clan::JoinClan(clan._id, WhileAlive([this](bool member) {
                       if (member) return ShowMyClan();
                       Clan::GetRandomClans(WhileAlive([this](const auto& clans) { RenderClansToJoin(clans); }));
                       RenderClanRequests();
                   }));
}

void ClanWindowScript::RenderClanRequests() {
    ClearRows(inviteRows);
    Clan::GetClanRequests(WhileAlive([this](const std::vector<Clan::ClanRequest>& requests) {
        ClearRows(inviteRows);
        requestNumberText->SetText(fmt::format("Invitations and requests: {}", requests.size()));
        noInvitesFound->SetActive(requests.empty());
        int index = 0;
        for (const Clan::ClanRequest& request : requests) {
            const bool invited = request.status == Clan::Constants::joinStatusInvited;
            const auto row = AddRow(*inviteContainer, inviteRows);
            row->Show(0, request.clan.name, request.clan.stats.shards, invited ? "Accept" : "Remove", ++index % 2 == 1);
            row->actionButton->OnClick.Add(this, [this, request, invited] {
                if (invited) {
                    return UIManager::ShowConfirm("Are you sure you want to join the Quill Team " + request.clan.name +
                                                      "? This will delete all join requests.",
                                                  WhileAlive([this, request] {
                                                      Track("ClickBtn:AcceptInvite");
                                                      Log::Info("Accepting Clan");
                                                      AnalyticsController::JoinClan("Accepted Invite",
                                                                                    request.clan._id);
                                                      Join(request.clan);
                                                  }));
                }
                UIManager::ShowConfirm(
                    "Are you sure you want to delete the request to join the Quill Team" + request.clan.name + "?",
                    WhileAlive([this, request] {
                        Track("ClickBtn:RemoveRequest");
                        Clan::RemoveInvite(request._id, WhileAlive([this] { RenderClanRequests(); }));
                    }));
            });
        }
    }));
}

void ClanWindowScript::SetJoinText() {
    joinTypeText->SetText(type == Clan::Constants::joinTypeOpen ? "Open" : "Invite");
}

void ClanWindowScript::OnClickCreate() {
    Track("ClickBtn:CreateClan");
    const std::string name = nameField->Text();
    Clan::CreateClan(name, type, WhileAlive([this](bool created) {
                         if (!created) return;
                         ShowMyClan();
                         Clan::GetMyClan(WhileAlive([this](const std::optional<Clan::ClanData>& clan) {
                             if (clan) AnalyticsController::CreateClan(nameField->Text(), clan->_id);
                         }));
                     }));
}
