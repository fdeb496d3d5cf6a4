#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace pellion {

struct ZipLimits {
    int maxEntries = 256;
    std::size_t maxBytes = 32 << 20;  // of all entries together, unpacked
};

class ZipError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Unpacks an archive that may come from anywhere into `folder`. One that is broken, is over the limits, or has an
/// entry that is absolute, climbs out or is a link throws a ZipError before anything is written.
void unpackZip(std::string_view archive, const std::string& folder, ZipLimits limits = {});

}  // namespace pellion
