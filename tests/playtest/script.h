#pragma once

#include "playtest/playtest.h"

namespace pellion {

/// Runs a file, or standard input for "-", answering each command with one line. False if any failed.
bool runScript(Playtest& playtest, const std::string& path);

}  // namespace pellion
