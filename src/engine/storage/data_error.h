#pragma once

#include "engine/base/fault.h"

namespace pellion {

/// A file, or a value in it, is not what its reader needs.
class DataError : public Fault {
public:
    using Fault::Fault;
};

}  // namespace pellion
