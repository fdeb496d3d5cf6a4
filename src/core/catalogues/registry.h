#pragma once

#include "engine/base/fault.h"

#include <map>
#include <string>

namespace pellion {

/// Controllers by key, ordered character by character: "0_10" comes before "0_2". Entries never move.
template <class Controller>
using Registry = std::map<std::string, Controller>;

template <class Controller>
void addToRegistry(Registry<Controller>& registry, const std::string& key, Controller controller)
{
    if (!registry.emplace(key, std::move(controller)).second) {
        throw Fault("The key " + key + " is registered already");
    }
}

template <class Controller>
Controller* findInRegistry(Registry<Controller>& registry, const std::string& key)
{
    const auto found = registry.find(key);
    return found == registry.end() ? nullptr : &found->second;
}

/// The first controller in key order that passes the test, or null.
template <class Controller, class Test>
Controller* firstInRegistry(Registry<Controller>& registry, Test test)
{
    for (auto& [key, controller] : registry) {
        if (test(controller)) {
            return &controller;
        }
    }
    return nullptr;
}

}  // namespace pellion
