#pragma once

#include "engine/base/event.h"

#include <optional>
#include <string>

/// The analytics service, kept on the player's own machine: nothing is sent anywhere.
namespace pellion::analytics {

/// With the full name of each event, as it is logged.
inline Event<const std::string&> eventLogged;

/// The size at which "analytics.jsonl" loses its older half.
inline constexpr std::size_t maxLogBytes = 256 << 10;

/// Appends a line {"event": NAME} to "analytics.jsonl" in the persistent folder.
void logEvent(const std::string& name);

/// Properties are kept in "analytics_properties.json". Without a value, the property is forgotten.
void setUserProperty(const std::string& name, const std::optional<std::string>& value);
std::optional<std::string> userProperty(const std::string& name);

}  // namespace pellion::analytics
