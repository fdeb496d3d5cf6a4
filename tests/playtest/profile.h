#pragma once

namespace pellion {

class Playtest;

/// For shortcuts that skip the splash screen: loads what it would have, unless that has been done.
void loadProfile(Playtest& playtest);

}  // namespace pellion
