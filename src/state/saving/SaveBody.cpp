/*
 * Builds the JSON of one save from the base and the set of dirty keys. It only reads both;
 * BaseSaver cleans the keys once the server has answered.
 */
#include "state/saving/SaveBody.h"

#include "engine/json/Records.h"
#include "engine/text/Numbers.h"
#include "gamedata/SceneData.h"

Json BuildSaveBody(const SceneData& base, const std::set<SaveKey>& dirty) {
    Json body{{"_id", base._id}};
    const auto addIfDirty = [&](SaveKey key, const auto& member) {
        // The enumerator's name becomes the field name in the request, so renaming a SaveKey
        // changes what the server receives.
        if (dirty.contains(key)) body[EnumName(key)] = ToFlatJson(member);
    };
    addIfDirty(SaveKey::buildings, base.buildings);
    addIfDirty(SaveKey::troops, base.troops);
    addIfDirty(SaveKey::troopQueue, base.troopQueue);
    addIfDirty(SaveKey::rewards, base.rewards);
    addIfDirty(SaveKey::labQueue, base.labQueue);
    addIfDirty(SaveKey::resources, base.resources);
    // The count of enemies seen has no member of its own, so it would be marked clean without ever being sent.
    if (dirty.contains(SaveKey::attackData) || dirty.contains(SaveKey::enemiesSeen))
        body["attackData"] = ToFlatJson(base.attackData);
    addIfDirty(SaveKey::avatarData, base.avatarData);
    body["troopSkins"] = ToFlatJson(base.troopSkins);
    addIfDirty(SaveKey::petProgress, base.petProgress);
    // Hero progress and shield minutes have no SaveKey to mark them changed, so they go along with
    // whatever save is sent.
    body["heroProgress"] = ToFlatJson(base.heroProgress);
    body["backgroundId"] = base.backgroundId;
    addIfDirty(SaveKey::xp, base.xp);
    body["shieldMins"] = TruncateToInt(base.shieldMins);
    addIfDirty(SaveKey::gameClock, base.gameClock);
    addIfDirty(SaveKey::qStreak, base.qStreak);
    addIfDirty(SaveKey::timeBoostData, base.timeBoostData);
    addIfDirty(SaveKey::queues, base.queues);
    addIfDirty(SaveKey::stringQueues, base.stringQueues);
    addIfDirty(SaveKey::troopLevels, base.troopLevels);
    // The background id itself is in each body, so this extra field is what tells a changed
    // background from an unchanged one.
    if (dirty.contains(SaveKey::backgroundId)) body["updateBackground"] = base.backgroundId;
    return body;
}
