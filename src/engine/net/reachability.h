#pragma once

namespace pellion {

/// Whether the device is joined to any network. It sends nothing, so it cannot tell what lies beyond that network.
bool isNetworkReachable();

}  // namespace pellion
