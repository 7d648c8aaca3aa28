#pragma once

#include "state/saving/BaseSaver.h"

/// The saver of the player who is signed in, and those of players who logged out with something unsent. The signed-in
/// player's is a part of their session, so a save that is on its way when the session ends lands under them all the
/// same. One that was left behind keeps trying for a while, and is taken up again when its player signs in before the
/// program ends.
namespace SavedBases {

/// Null until the player's base has been loaded, and while nobody is signed in.
std::shared_ptr<BaseSaver> Current();
/// What the signed-in player left behind at an earlier logout, or null.
std::shared_ptr<BaseSaver> LeftBehind();

/// Makes this the signed-in player's saver, under their present token. Ignored while nobody is signed in.
void Open(std::shared_ptr<BaseSaver> saver);
/// Leaves the signed-in player's saver behind, as the end of their session does.
void Close();

/// Sends what every saver still has. `held` is kept until the last answer has come.
void FlushAll(const std::shared_ptr<const void>& held);

} // namespace SavedBases
