#pragma once

#include <string_view>

// Bikes, riders and skins have keys such as "Bike_2"; an arena level's is its section and its number, "0_7".

namespace pellion {

// Both throw a DataError for a key of another form.
int numberAfterUnderscore(std::string_view key);
int numberBeforeUnderscore(std::string_view key);

}  // namespace pellion
