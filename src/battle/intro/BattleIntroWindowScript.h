#pragma once

#include "core/windows/WindowScript.h"
#include "hud/thumbnails/AvatarThumb.h"
#include "records/AvatarData.h"

class EnemyInfo;

/// The two opponents before a battle: the defender slides in with a taunt when the base has been built, and the
/// attacker when the attack starts, after which the window closes itself.
class BattleIntroWindowScript : public WindowScript {
public:
    static inline Ref<BattleIntroWindowScript> instance;
    static constexpr auto DefaultTaunt = "Think you can take down my haven? In your dreams!";

    void ShowEnemyIntro(Ref<EnemyInfo> enemy);
    void ShowPlayerIntro();

private:
    struct Side {
        Child<Label> name;
        Child<Object> bubble;
        Child<Label> message;
        Child<Image> emoji;
        Child<AvatarThumb> avatar;
    };

    void Awake() override;
    void OnDestroy() override;
    Routine EnemyIntro();
    Routine PlayerIntro();
    void Render(Side& side, const AvatarData& avatar, const std::string& username, bool fetchMessage);

    Child<Element> view{this, ""};
    AvatarData avatarData;
    AvatarData enemyAvatar;
    Ref<EnemyInfo> enemyInfo;
    RoutineHandle playerIntro;
    Side defender{{this, "DefenderName"},
                  {this, "DefenderMessageContainer"},
                  {this, "DefenderMsg"},
                  {this, "DefenderEmoijSprite"},
                  {this, "Defender"}};
    Side attacker{{this, "ExplorerName"},
                  {this, "AttackerMessageContainer"},
                  {this, "AttackerMsg"},
                  {this, "AttackerEmoijSprite"},
                  {this, "Explorer"}};
};
