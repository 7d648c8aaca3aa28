/*
 * Remembers a record as seen under its own preference key.
 */
#include "state/records/AttackRecord.h"

#include "engine/storage/Preferences.h"

void AttackRecord::SetCacheSeen() const {
    Preferences::SetInt(GetSeenCacheKey(), 1);
}
