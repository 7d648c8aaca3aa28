/*
 * Looks up the run's shared network state; Current() throws where Find() returns null.
 */
#include "net/Network.h"

#include "core/GameRun.h"

#include <stdexcept>

Network& Network::Current() {
    auto* network = Find();
    if (!network) throw std::logic_error("nothing goes over the network before the game has started");
    return *network;
}

Network* Network::Find() {
    return GameRun::CurrentPart<Network>();
}
