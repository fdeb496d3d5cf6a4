/*
 * Lends out copies of templates and takes them back hidden. Both spawn overloads go through
 * takeCopy, which enforces the limit, then reuses an idle copy or makes one. A copy's isOut flag,
 * and not its visibility, records that it is lent; despawn clears it.
 */
#include "kits/pool/object_pool.h"

namespace pellion {
namespace {

bool isCopyOf(const Ref<SceneObject>& candidate, const Template& recipe)
{
    return candidate && !candidate->isDoomed() && candidate->origin().name == recipe.name;
}

}  // namespace

Ref<SceneObject> ObjectPool::spawn(const Template& recipe, Vec3 position, Quat rotation)
{
    const auto copy = takeCopy(recipe);
    if (copy) {
        // The pose is set while the copy is still hidden, so it never shows at its former place.
        copy->setPosition(position);
        copy->setRotation(rotation);
        copy->show();
    }
    return copy;
}

Ref<SceneObject> ObjectPool::spawn(const Template& recipe)
{
    const auto copy = takeCopy(recipe);
    if (copy)
        copy->show();
    return copy;
}

void ObjectPool::despawn(Ref<SceneObject> spawned)
{
    if (!isSpawned(spawned))
        return;
    std::ranges::find(copies_, spawned, &Copy::object)->isOut = false;
    spawned->hide();
}

bool ObjectPool::isSpawned(Ref<SceneObject> candidate) const
{
    const auto found = std::ranges::find(copies_, candidate, &Copy::object);
    // An empty candidate would match an entry whose object has been destroyed, hence the test of
    // the candidate itself.
    return candidate && found != copies_.end() && found->isOut;
}

void ObjectPool::onCreate()
{
    for (const TemplateOptions& entry : options) {
        for (int i = 0; i < entry.preloadAmount; ++i)
            makeCopy(entry.recipe);
    }
}

ObjectPool::Copy& ObjectPool::makeCopy(const Template& recipe)
{
    // Hiding the root inside the callback keeps a preloaded copy from appearing first.
    SceneObject& made = instantiate(recipe, object(), [](SceneObject& root) { root.hide(); });
    return copies_.emplace_back(Copy{made, made.localPosition(), made.localRotation()});
}

/// A hidden copy at the template's own pose, counted as out.
Ref<SceneObject> ObjectPool::takeCopy(const Template& recipe)
{
    // Entries of destroyed objects must go first, because the search below dereferences every
    // object that is not out.
    std::erase_if(copies_, [](const Copy& copy) { return !copy.object; });
    if (isAtLimit(recipe))
        return {};

    // One that its last user has shown again is still in use.
    const auto idle = std::ranges::find_if(copies_, [&](const Copy& copy) {
        return !copy.isOut && !copy.object->isActive() && isCopyOf(copy.object, recipe);
    });
    Copy& copy = idle != copies_.end() ? *idle : makeCopy(recipe);
    copy.isOut = true;
    copy.object->setPosition(copy.ownPosition);
    copy.object->setRotation(copy.ownRotation);
    return copy.object;
}

bool ObjectPool::isAtLimit(const Template& recipe) const
{
    const auto entry =
        std::ranges::find_if(options, [&](const auto& other) { return other.recipe.name == recipe.name; });
    // Templates without an entry are unlimited. If two entries share a name, the first one
    // decides.
    if (entry == options.end() || entry->limitAmount <= 0)
        return false;
    const auto isOut = [&](const Copy& copy) { return copy.isOut && isCopyOf(copy.object, recipe); };
    // Idle copies do not count: with five preloaded and a limit of 2, the third spawn without a
    // despawn comes back empty.
    return std::ranges::count_if(copies_, isOut) >= entry->limitAmount;
}

}  // namespace pellion
