/*
 * Gives each Tracked a slot and a generation, which a Ref compares with the table to learn whether
 * its target still exists. Destruction changes the table's generation before the slot is offered
 * for reuse, so an old Ref does not match the slot's next owner.
 */
#include "engine/base/ref.h"

#include "engine/base/fault.h"

#include <cxxabi.h>

#include <cstdlib>

namespace pellion {

Tracked::Tracked()
{
    if (Lifetime::freeSlots.empty()) {
        lifetime_.slot_ = static_cast<std::uint32_t>(Lifetime::generations.size());
        Lifetime::generations.push_back(1);
    } else {
        lifetime_.slot_ = Lifetime::freeSlots.back();
        Lifetime::freeSlots.pop_back();
    }
    lifetime_.generation_ = Lifetime::generations[lifetime_.slot_];
}

Tracked::~Tracked()
{
    expireRefs();
    Lifetime::freeSlots.push_back(lifetime_.slot_);
}

void Tracked::expireRefs()
{
    // 0 marks a lifetime that is never alive, so a counter that wraps continues at 1.
    if (++lifetime_.generation_ == 0)
        lifetime_.generation_ = 1;
    Lifetime::generations[lifetime_.slot_] = lifetime_.generation_;
}

std::string Tracked::describe() const
{
    return typeName(typeid(*this));
}

std::string typeName(const std::type_info& type)
{
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr);
    std::string name = demangled ? demangled : type.name();
    std::free(demangled);

    // The order matters: "pellion::(anonymous namespace)::X" loses both prefixes only when the
    // outer one goes first.
    for (const std::string_view prefix : {"pellion::", "(anonymous namespace)::"}) {
        if (name.starts_with(prefix))
            name.erase(0, prefix.size());
    }
    return name;
}

void throwEmptyRef()
{
    throw Fault("an empty reference was used");
}

}  // namespace pellion
