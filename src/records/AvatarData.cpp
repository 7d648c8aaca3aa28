/*
 * Swaps two body ids for others in place; neither result is itself swapped, so repeated calls
 * change nothing more.
 */
#include "records/AvatarData.h"

void AvatarData::FixCostumeIssues() {
    if (body == "body 6") body = "body 4";
    if (body == "body 1") body = "body 2";
}
