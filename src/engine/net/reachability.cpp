/*
 * Looks through the system's network adapters for one that is running and is not the loopback,
 * which runs even without a network; if they cannot be listed, the answer is no.
 */
#include "engine/net/reachability.h"

#include <ifaddrs.h>
#include <net/if.h>

namespace pellion {

bool isNetworkReachable()
{
    ifaddrs* adapters = nullptr;
    if (getifaddrs(&adapters) != 0)
        return false;
    bool found = false;
    for (const ifaddrs* adapter = adapters; adapter && !found; adapter = adapter->ifa_next)
        found = (adapter->ifa_flags & IFF_RUNNING) && !(adapter->ifa_flags & IFF_LOOPBACK);
    freeifaddrs(adapters);
    return found;
}

}  // namespace pellion
