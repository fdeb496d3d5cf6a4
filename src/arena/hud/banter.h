#pragma once

#include <string>
#include <vector>

/// The rivals' lines at the end of a match: they gloat when they have won, and make excuses when they have lost.
namespace pellion::banter {

std::vector<std::string> bossGloats();
std::vector<std::string> riderGloats();
std::vector<std::string> bossExcuses();
std::vector<std::string> riderExcuses();

}  // namespace pellion::banter
