/*
 * Fills the element's `questions` and `boosted` properties; 61 minutes become 2 questions, since
 * 61 / 60.0 rounds up.
 */
#include "hud/boost/TimeValue.h"

#include "core/Session.h"
#include "engine/text/Numbers.h"
#include "state/SceneState.h"

void TimeValue::SetValue(int questions) {
    Set("questions", questions);
    Set("boosted", Session::Read<SceneState>().IsTimeBoostActive());
}

void TimeValue::SetValueByMinutes(int minutes) {
    SetValue(CeilToInt(minutes / 60.0));
}
