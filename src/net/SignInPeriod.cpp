/*
 * Compares a remembered number with Network's counter, so one increment ends the period for all
 * earlier requests.
 */
#include "net/SignInPeriod.h"

#include "net/Network.h"

SignInPeriod SignInPeriod::Current() {
    return SignInPeriod(Network::Current().signInPeriod);
}

void SignInPeriod::End() {
    ++Network::Current().signInPeriod;
}

bool SignInPeriod::HasEnded() const {
    return number != Network::Current().signInPeriod;
}
