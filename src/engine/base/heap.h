#pragma once

namespace pellion {

/// Hands the allocator's free memory back to the system, the holes between what stays included. It takes a few tenths
/// of a millisecond, so it is for after a burst of allocations that are soon freed, such as compiling a shader.
void returnFreeMemory();

}  // namespace pellion
