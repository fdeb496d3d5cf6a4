#pragma once

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"
#include "engine/scene/template.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace pellion {

/// Whether a search looks at objects that are not active in the hierarchy.
enum class Search { ActiveOnly, IncludeHidden };

/// A node of a scene: a name, a pose, components and children. It owns the last two.
class SceneObject final : public Tracked {
public:
    std::string name;
    std::string tag;

    ~SceneObject() override;

    /// The path from the top of the scene.
    std::string describe() const override;

    int layer() const { return layer_; }
    void setLayer(int layer);
    void setLayerWithChildren(int layer);

    // Activation. Its notifications are sent before these return.

    void setActive(bool active);
    void show() { setActive(true); }
    void hide() { setActive(false); }
    /// This object's own switch, whatever its parents' are.
    bool isActive() const { return active_; }
    bool isActiveInHierarchy() const { return activeInHierarchy_; }

    /// Disables and removes the tree at the end of the frame, or of the frame after a scaled delay.
    void destroy(float afterSeconds = 0);
    /// Whether this object or a parent goes at the end of this frame.
    bool isDoomed() const;
    /// Moves this tree to the top of the objects that survive scene changes.
    void keepAcrossScenes();

    /// The template that this object is the root of, to make another like it; an empty one if there is none.
    const Template& origin() const;

    // Components

    /// On an active object the component is created and enabled before this returns.
    template <class T, class... Args>
    T& add(Args&&... args)
    {
        T* component = new T(std::forward<Args>(args)...);
        adopt(component);
        return *component;
    }

    /// The first component that is a `T`, which may be an interface.
    template <class T>
    Ref<T> get() const
    {
        for (const auto& component : components_) {
            if (T* match = dynamic_cast<T*>(component.get()))
                return {match, component->lifetime()};
        }
        return {};
    }

    template <class T>
    std::vector<Ref<T>> getAll() const
    {
        std::vector<Ref<T>> found;
        collect(found);
        return found;
    }

    /// Looks at this object, then upward.
    template <class T>
    Ref<T> getInParents() const
    {
        for (const SceneObject* object = this; object; object = object->parent_) {
            if (auto found = object->get<T>())
                return found;
        }
        return {};
    }

    /// Looks at this object, then depth first. Branches that are switched off below it count as hidden.
    template <class T>
    Ref<T> getInChildren(Search search = Search::ActiveOnly) const
    {
        Ref<T> found;
        visit(search, [&](const SceneObject& object) { return !(found = object.get<T>()); });
        return found;
    }

    template <class T>
    std::vector<Ref<T>> getAllInChildren(Search search = Search::ActiveOnly) const
    {
        std::vector<Ref<T>> found;
        visit(search, [&](const SceneObject& object) {
            object.collect(found);
            return true;
        });
        return found;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    /// Calls `onMessage` of this object's behaviours, unless it is hidden.
    void sendMessage(std::string_view message);

    // Hierarchy

    /// Empty at the top of a scene.
    Ref<SceneObject> parent() const;
    /// The ancestor at the top of the scene, or this object itself.
    SceneObject& topmost();
    /// Also true for the object itself.
    bool isUnder(const SceneObject& ancestor) const;

    /// Without a parent, moves to the top of its scene.
    void setParent(Ref<SceneObject> parent, bool keepWorldPose = true);

    SceneObject& addChild(std::string childName, Vec3 localPosition = {});
    int childCount() const { return static_cast<int>(children_.size()); }
    SceneObject& child(int index) const;
    /// Do not add, move or activate objects while walking this list: copy it, or count with `child`.
    const std::vector<std::unique_ptr<SceneObject>>& children() const { return children_; }
    /// A direct child, hidden or not.
    Ref<SceneObject> findChild(std::string_view childName) const;
    /// At any depth, hidden or not.
    Ref<SceneObject> findDescendant(std::string_view descendantName) const;
    /// The same for one that has to be there: throws a `Fault` that names it.
    SceneObject& descendant(std::string_view descendantName) const;

    int siblingIndex() const;
    /// Clamped. The interface draws later siblings on top.
    void setSiblingIndex(int index);

    /// Calls `visitor` with this object and then depth first, until it returns false. It must not change the tree.
    bool visit(Search search, const std::function<bool(SceneObject&)>& visitor) const;

    // Pose. Angles are in degrees.

    Vec3 localPosition() const { return localPosition_; }
    Quat localRotation() const { return localRotation_; }
    Vec3 localEuler() const { return toEuler(localRotation_); }
    Vec3 localScale() const { return localScale_; }
    void setLocalPosition(Vec3 position);
    void setLocalRotation(Quat rotation);
    void setLocalEuler(Vec3 degrees) { setLocalRotation(fromEuler(degrees)); }
    void setLocalScale(Vec3 scale);

    Vec3 position() const { return Vec3(worldMatrix()[3]); }
    Quat rotation() const;
    Vec3 euler() const { return toEuler(rotation()); }
    /// The product of the scales down to here: exact unless a rotated child has an unevenly scaled parent.
    Vec3 worldScale() const;
    void setPosition(Vec3 position);
    void setRotation(Quat rotation);
    void setEuler(Vec3 degrees) { setRotation(fromEuler(degrees)); }

    Vec3 right() const { return rotation() * worldRight; }
    Vec3 up() const { return rotation() * worldUp; }
    Vec3 forward() const { return rotation() * worldForward; }

    /// Along and about the object's own axes.
    void translate(Vec3 offset) { setPosition(position() + rotation() * offset); }
    void rotate(Vec3 degrees) { setLocalRotation(localRotation_ * fromEuler(degrees)); }
    void lookAt(Vec3 point, Vec3 up = worldUp);

    const Mat4& worldMatrix() const;
    Vec3 toWorld(Vec3 localPoint) const;
    Vec3 toLocal(Vec3 worldPoint) const;

    /// Differs from its last reading whenever the world pose or the layer may have changed since.
    std::uint32_t transformVersion() const;

private:
    friend class SceneManager;
    friend class World;
    friend SceneObject& instantiate(const Template&, Ref<SceneObject>, const std::function<void(SceneObject&)>&);

    SceneObject(std::string name, SceneObject* parent);

    template <class T>
    void collect(std::vector<Ref<T>>& found) const
    {
        for (const auto& component : components_) {
            if (T* match = dynamic_cast<T*>(component.get()))
                found.emplace_back(match, component->lifetime());
        }
    }

    void adopt(Component* component);
    void setHeldBack(bool heldBack);
    void refreshActivation();
    void spreadActivation(std::vector<Ref<Component>>& affected);
    void finish();
    std::unique_ptr<SceneObject> detach();
    void poseChanged();
    void refreshPose() const;

    SceneObject* parent_;  // a scene's invisible root at the top; that root has none
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::unique_ptr<Template> origin_;

    Vec3 localPosition_{0};
    Quat localRotation_;
    Vec3 localScale_{1};
    mutable Mat4 worldMatrix_;
    mutable Quat worldRotation_;
    mutable std::uint32_t transformVersion_ = 0;
    mutable bool poseStale_ = true;  // if so, every descendant's is too

    int layer_ = defaultLayer;
    bool active_ = true;
    bool activeInHierarchy_ = false;
    bool heldBack_ = false;  // inactive while it is being built or destroyed
    bool doomed_ = false;
};

/// Shows or hides those of the objects that are set.
void setAllActive(const std::vector<Ref<SceneObject>>& objects, bool active);

}  // namespace pellion
