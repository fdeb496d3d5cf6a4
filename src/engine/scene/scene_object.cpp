/*
 * Keeps the tree of a scene: parents own children and components, and each object caches whether
 * it is active in the hierarchy. A change of switch, hold or parent goes through
 * refreshActivation, which updates the whole branch before its components catch up. destroy only
 * queues an object with the world, which later calls finish, detaches the tree and frees it.
 */
#include "engine/scene/scene_object.h"

#include "engine/base/fault.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/world.h"

namespace pellion {

SceneObject::SceneObject(std::string name, SceneObject* parent)
    : name(std::move(name)), parent_(parent), activeInHierarchy_(!parent || parent->activeInHierarchy_)
{
}

SceneObject::~SceneObject()
{
    // Refs expire before anything is torn down. Components then go from the last added to the
    // first, one at a time, because clear() promises no order.
    expireRefs();
    children_.clear();
    while (!components_.empty())
        components_.pop_back();
}

std::string SceneObject::describe() const
{
    return parent() ? parent_->describe() + '/' + name : name;
}

void SceneObject::setLayer(int layer)
{
    if (layer < 0 || layer >= layerCount)
        throw Fault("there is no layer " + std::to_string(layer));
    layer_ = layer;
    ++transformVersion_;
}

void SceneObject::setLayerWithChildren(int layer)
{
    setLayer(layer);
    for (const auto& child : children_)
        child->setLayerWithChildren(layer);
}

void SceneObject::setActive(bool active)
{
    if (std::exchange(active_, active) != active)
        refreshActivation();
}

void SceneObject::setHeldBack(bool heldBack)
{
    heldBack_ = heldBack;
    refreshActivation();
}

void SceneObject::refreshActivation()
{
    // The whole tree changes first, so that the first notification already sees all of it.
    std::vector<Ref<Component>> affected;
    spreadActivation(affected);
    // Stable, so that equal runOrders keep the order of the walk: parents before children.
    std::stable_sort(affected.begin(), affected.end(),
                     [](const auto& a, const auto& b) { return a->runOrder < b->runOrder; });
    for (const auto& component : affected) {
        if (component)
            component->catchUp();
    }
}

void SceneObject::spreadActivation(std::vector<Ref<Component>>& affected)
{
    const bool active = active_ && !heldBack_ && (!parent_ || parent_->activeInHierarchy_);
    // The state below depends on this one and on the children's own switches, so an unchanged
    // state ends the walk.
    if (std::exchange(activeInHierarchy_, active) == active)
        return;

    for (const auto& component : components_) {
        if (!active)
            component->objectWasHidden();
        affected.emplace_back(*component);
    }
    for (const auto& child : children_)
        child->spreadActivation(affected);
}

void SceneObject::destroy(float afterSeconds)
{
    if (!parent_)
        throw Fault("a scene is unloaded, not destroyed");
    // A delay leaves the flag as it is: destroy(2) alone does not make the object count as doomed.
    doomed_ = doomed_ || afterSeconds <= 0;
    world().destroyLater(this, nullptr, afterSeconds);
}

bool SceneObject::isDoomed() const
{
    return doomed_ || (parent_ && parent_->isDoomed());
}

void SceneObject::finish()
{
    setHeldBack(true);
    for (const auto& component : getAllInChildren<Component>(Search::IncludeHidden)) {
        // finish may run game code that destroys a later component or moves it out of this tree.
        if (component && component->object().isUnder(*this))
            component->finish();
    }
}

void SceneObject::keepAcrossScenes()
{
    setParent(scenes().persistentRoot());
}

const Template& SceneObject::origin() const
{
    static const Template none;
    return origin_ ? *origin_ : none;
}

void SceneObject::adopt(Component* component)
{
    components_.emplace_back(component);
    component->object_ = this;
    component->catchUp();
}

void SceneObject::sendMessage(std::string_view message)
{
    if (!activeInHierarchy_)
        return;
    for (const auto& behaviour : getAll<Behaviour>())
        guarded(behaviour, "onMessage", [&] { behaviour->onMessage(message); });
}

Ref<SceneObject> SceneObject::parent() const
{
    // An object right below the root has a parent_ without a parent of its own; the root is not
    // handed out.
    return parent_ && parent_->parent_ ? parent_ : nullptr;
}

SceneObject& SceneObject::topmost()
{
    return parent() ? parent_->topmost() : *this;
}

bool SceneObject::isUnder(const SceneObject& ancestor) const
{
    return this == &ancestor || (parent_ && parent_->isUnder(ancestor));
}

void SceneObject::setParent(Ref<SceneObject> parent, bool keepWorldPose)
{
    // The topmost object's parent_ is the scene's root, so an empty argument stays in the same
    // scene.
    SceneObject* newParent = parent ? parent.get() : topmost().parent_;
    if (newParent == parent_)
        return;
    // A root cannot move, and a parent inside this tree would close a loop cut off from the scene.
    if (!parent_ || newParent->isUnder(*this))
        throw Fault(describe() + " cannot become a child of " + newParent->describe());

    // Read before the move, since all three are derived from the parents.
    const Vec3 oldPosition = position();
    const Quat oldRotation = rotation();
    const Vec3 oldScale = worldScale();

    newParent->children_.push_back(detach());
    parent_ = newParent;
    poseChanged();

    if (keepWorldPose) {
        setPosition(oldPosition);
        setRotation(oldRotation);
        const Vec3 parentScale = newParent->worldScale();
        // World scale 2 under a parent of scale 4 gives 0.5. A parent flat on one axis cannot be
        // divided by, so the local scale stays.
        if (parentScale.x * parentScale.y * parentScale.z != 0)
            setLocalScale(oldScale / parentScale);
    }
    refreshActivation();
}

std::unique_ptr<SceneObject> SceneObject::detach()
{
    const auto place = parent_->children_.begin() + siblingIndex();
    // Moved out first, or erasing the slot would delete the object. parent_ stays set, for
    // setSiblingIndex to use.
    auto self = std::move(*place);
    parent_->children_.erase(place);
    return self;
}

SceneObject& SceneObject::addChild(std::string childName, Vec3 localPosition)
{
    // The child takes over its parent's activation in the constructor and has no components yet,
    // so nobody needs a notification.
    SceneObject& child = *children_.emplace_back(new SceneObject(std::move(childName), this));
    child.localPosition_ = localPosition;
    return child;
}

SceneObject& SceneObject::child(int index) const
{
    if (index < 0 || index >= childCount())
        throw Fault(describe() + " has no child " + std::to_string(index));
    return *children_[index];
}

Ref<SceneObject> SceneObject::findChild(std::string_view childName) const
{
    for (const auto& child : children_) {
        if (child->name == childName)
            return *child;
    }
    return {};
}

Ref<SceneObject> SceneObject::findDescendant(std::string_view descendantName) const
{
    Ref<SceneObject> found;
    visit(Search::IncludeHidden, [&](SceneObject& object) {
        if (&object != this && object.name == descendantName)
            found = object;
        return !found;
    });
    return found;
}

SceneObject& SceneObject::descendant(std::string_view descendantName) const
{
    const auto found = findDescendant(descendantName);
    if (!found)
        throw Fault(describe() + " has no " + std::string(descendantName));
    return *found;
}

int SceneObject::siblingIndex() const
{
    int index = 0;
    while (parent_ && parent_->children_[index].get() != this)
        ++index;
    return index;
}

void SceneObject::setSiblingIndex(int index)
{
    if (!parent_)
        return;
    auto self = detach();
    // The object is out of the list by now: with 4 siblings, index 9 is clamped to 3, the end.
    parent_->children_.insert(parent_->children_.begin() + clamp(index, 0, parent_->childCount()), std::move(self));
}

bool SceneObject::visit(Search search, const std::function<bool(SceneObject&)>& visitor) const
{
    if (!visitor(const_cast<SceneObject&>(*this)))
        return false;
    return std::all_of(children_.begin(), children_.end(), [&](const auto& child) {
        // A skipped branch counts as true, so its siblings are still visited. Only the switch of
        // each child is tested, so the starting object is visited even if hidden.
        return (search == Search::ActiveOnly && !child->active_) || child->visit(search, visitor);
    });
}

void setAllActive(const std::vector<Ref<SceneObject>>& objects, bool active)
{
    for (const auto& object : objects) {
        if (object)
            object->setActive(active);
    }
}

}  // namespace pellion
