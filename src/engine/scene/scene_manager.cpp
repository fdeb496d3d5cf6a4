/*
 * Keeps the list of buildable scenes and the trees of the loaded ones. `load` and
 * `loadInBackground` only note a request; `applyRequests` later carries it out through `open`,
 * which closes the old scenes for a `Replace`, builds the new one under a fresh root and, for a
 * `Replace`, announces it. The persistent root stands outside `loaded_`, so a `Replace` leaves it
 * alone. The free functions at the end search or extend the current world's scenes.
 */
#include "engine/scene/scene_manager.h"

#include "engine/base/log.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

#include <utility>

namespace pellion {
namespace {

constexpr float readyProgress = 0.9f;
constexpr float progressPerFrame = 0.1f;

Ref<SceneObject> findFirst(const std::function<bool(const SceneObject&)>& matches)
{
    Ref<SceneObject> found;
    // The visitor's result means "go on", so the search ends at the first match.
    scenes().visit(Search::ActiveOnly, [&](SceneObject& object) {
        if (matches(object))
            found = object;
        return !found;
    });
    return found;
}

}  // namespace

SceneManager::SceneManager() : persistent_(new SceneObject("Persistent", nullptr))
{
    // Until the first load, objects live in a scene without a name.
    active_ = loaded_.emplace_back(new SceneObject("", nullptr)).get();
}

void SceneManager::addToBuild(Template scene)
{
    build_.push_back(std::move(scene));
}

void SceneManager::load(std::string_view name)
{
    if (const int index = buildIndexOf(name); index >= 0)
        requested_ = index;
    else
        logError("There is no scene \"{}\"", name);
}

void SceneManager::load(int buildIndex)
{
    if (buildIndex >= 0 && buildIndex < std::ssize(build_))
        requested_ = buildIndex;
    else
        logError("There is no scene with the build index {}", buildIndex);
}

std::shared_ptr<SceneLoad> SceneManager::loadInBackground(std::string_view name, LoadMode mode)
{
    auto state = std::make_shared<SceneLoad>();
    if (const int index = buildIndexOf(name); index >= 0) {
        backgroundLoads_.push_back({index, mode, state});
    } else {
        logError("There is no scene \"{}\"", name);
        state->isDone = true;
    }
    return state;
}

bool SceneManager::isLoaded(std::string_view name) const
{
    return loadedRoot(name) != nullptr;
}

void SceneManager::setActive(std::string_view name)
{
    SceneObject* root = loadedRoot(name);
    if (!root) {
        logError("The scene \"{}\" is not loaded", name);
    } else if (root != active_) {
        const std::string previous = std::exchange(active_, root)->name;
        activeSceneChanged.raise(previous, root->name);
    }
}

void SceneManager::visit(Search search, const std::function<bool(SceneObject&)>& visitor) const
{
    const auto visitScene = [&](const std::unique_ptr<SceneObject>& root) {
        return root->visit(search, [&](SceneObject& object) {
            // Roots only hold a scene together, so they are kept from the visitor; returning true
            // for them lets the visit go on to their children.
            const bool skipped =
                &object == root.get() || (search == Search::ActiveOnly && !object.isActiveInHierarchy());
            return skipped || visitor(object);
        });
    };

    if (!visitScene(persistent_))
        return;
    for (const auto& root : loaded_) {
        if (!visitScene(root))
            return;
    }
}

int SceneManager::buildIndexOf(std::string_view name) const
{
    const auto found =
        std::find_if(build_.begin(), build_.end(), [&](const auto& scene) { return scene.name == name; });
    return found == build_.end() ? -1 : static_cast<int>(found - build_.begin());
}

SceneObject* SceneManager::loadedRoot(std::string_view name) const
{
    const auto found =
        std::find_if(loaded_.begin(), loaded_.end(), [&](const auto& root) { return root->name == name; });
    return found == loaded_.end() ? nullptr : found->get();
}

void SceneManager::applyRequests()
{
    // The list is taken out first, since unfinished loads are put back into it while the loop
    // runs. Progress reaches 0.9 in nine passes, and the tenth opens the scene if activation is
    // allowed.
    for (BackgroundLoad& load : std::exchange(backgroundLoads_, {})) {
        SceneLoad& state = *load.state;
        if (state.progress >= readyProgress && state.allowActivation) {
            open(load.buildIndex, load.mode);
            state.progress = 1;
            state.isDone = true;
        } else {
            state.progress = std::min(state.progress + progressPerFrame, readyProgress);
            backgroundLoads_.push_back(std::move(load));
        }
    }

    // Comes after the background loads, so a plain `load` has the last word. The request is
    // cleared before `open` runs, so one made while the scene is built is kept for the next pass.
    if (requested_ >= 0)
        open(std::exchange(requested_, -1), LoadMode::Replace);
}

void SceneManager::open(int buildIndex, LoadMode mode)
{
    const Template& scene = build_[buildIndex];
    // Copied, because a `Replace` destroys the root that holds the name.
    const std::string previous = activeName();

    if (mode == LoadMode::Replace) {
        // Every root is finished before the first is destroyed, so an `onDestroy` in one scene can
        // still reach objects of another.
        for (const auto& root : loaded_)
            root->finish();
        loaded_.clear();
        Time::state_.sceneLoadedAt = Time::now();
        scenesClosed.raise();
    }

    SceneObject& root = *loaded_.emplace_back(new SceneObject(scene.name, nullptr));
    if (mode == LoadMode::Replace)
        active_ = &root;

    // Held back, the objects do not come alive one by one while the tree is half built, but
    // together when it is let go.
    root.setHeldBack(true);
    guarded(root, "the building", [&] { scene.build(root); });
    root.setHeldBack(false);

    if (mode == LoadMode::Replace)
        activeSceneChanged.raise(previous, scene.name);
}

void SceneManager::closeAll()
{
    // The scenes go first, since their objects lean on the persistent managers.
    for (const auto& root : loaded_)
        root->finish();
    persistent_->finish();
    // Only the children go; the roots stay, so `active_` still points to an object.
    for (const auto& root : loaded_)
        root->children_.clear();
    persistent_->children_.clear();
}

SceneManager& scenes()
{
    return world().scenes();
}

SceneObject& createObject(std::string name)
{
    return scenes().activeRoot().addChild(std::move(name));
}

Ref<SceneObject> findObject(std::string_view name)
{
    return findFirst([&](const SceneObject& object) { return object.name == name; });
}

Ref<SceneObject> findWithTag(std::string_view tag)
{
    return findFirst([&](const SceneObject& object) { return object.tag == tag; });
}

}  // namespace pellion
