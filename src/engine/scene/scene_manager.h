#pragma once

#include "engine/base/event.h"
#include "engine/scene/scene_object.h"

namespace pellion {

/// `Replace` unloads every other scene and becomes the active one; `Add` leaves them be.
enum class LoadMode { Replace, Add };

/// A scene on its way in. Its progress stops at 0.9 for as long as activation is not allowed.
struct SceneLoad {
    bool allowActivation = true;
    float progress = 0;
    bool isDone = false;
};

/// Knows the game's scenes and owns the loaded ones. A scene is a `Template` that is given the scene's root.
/// Scenes change between two frames, so no picture shows a scene before its first frame.
class SceneManager {
public:
    /// With the names of the scene before and the scene now.
    Event<const std::string&, const std::string&> activeSceneChanged;
    /// When a `Replace` has closed the loaded scenes, before it builds the new one.
    Event<> scenesClosed;

    SceneManager();

    /// Scenes get their build index in the order in which they are added.
    void addToBuild(Template scene);
    const std::vector<Template>& build() const { return build_; }

    /// Of several requests in one frame the last holds. An unknown scene is logged.
    void load(std::string_view name);
    void load(int buildIndex);
    /// Takes a few frames. For an unknown scene, which is logged, the result is already done.
    std::shared_ptr<SceneLoad> loadInBackground(std::string_view name, LoadMode mode = LoadMode::Replace);

    bool isLoaded(std::string_view name) const;
    const std::string& activeName() const { return active_->name; }
    /// -1 before the first scene.
    int activeBuildIndex() const { return buildIndexOf(activeName()); }
    /// Chooses the loaded scene that new objects go to.
    void setActive(std::string_view name);

    /// A root's children are its scene's topmost objects.
    SceneObject& activeRoot() const { return *active_; }
    SceneObject& persistentRoot() const { return *persistent_; }

    /// Visits the persistent objects and then each scene's, until `visitor` returns false.
    void visit(Search search, const std::function<bool(SceneObject&)>& visitor) const;

private:
    friend class World;

    struct BackgroundLoad {
        int buildIndex;
        LoadMode mode;
        std::shared_ptr<SceneLoad> state;
    };

    int buildIndexOf(std::string_view name) const;
    SceneObject* loadedRoot(std::string_view name) const;
    void applyRequests();
    void open(int buildIndex, LoadMode mode);
    void closeAll();

    std::vector<Template> build_;
    std::unique_ptr<SceneObject> persistent_;
    std::vector<std::unique_ptr<SceneObject>> loaded_;
    SceneObject* active_ = nullptr;

    int requested_ = -1;  // a build index
    std::vector<BackgroundLoad> backgroundLoads_;
};

/// The current world's scenes.
SceneManager& scenes();

/// An empty object at the top of the active scene.
SceneObject& createObject(std::string name);

// These searches see active objects only.

Ref<SceneObject> findObject(std::string_view name);
Ref<SceneObject> findWithTag(std::string_view tag);

template <class T>
Ref<T> findComponent()
{
    Ref<T> found;
    scenes().visit(Search::ActiveOnly, [&](SceneObject& object) { return !(found = object.get<T>()); });
    return found;
}

template <class T>
std::vector<Ref<T>> findComponents()
{
    std::vector<Ref<T>> found;
    scenes().visit(Search::ActiveOnly, [&](SceneObject& object) {
        for (const auto& component : object.getAll<T>())
            found.push_back(component);
        return true;
    });
    return found;
}

}  // namespace pellion
