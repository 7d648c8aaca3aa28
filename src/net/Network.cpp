#include "net/Network.h"

Network& Network::Current() {
    static Network network;
    return network;
}
