/*
 * Loads models once per name and builds scene objects from their nodes. The first request reads
 * the file into a cache that later ones share; the builders then walk the node list and hand the
 * model's own mesh and material pointers to the objects. These don't hold the model itself, so
 * releaseUnused also looks at who holds its meshes.
 */
#include "engine/render/model.h"

#include "engine/base/data_folder.h"
#include "engine/base/fault.h"
#include "engine/render/gltf_reader.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"

#include <fstream>

namespace pellion {
namespace {

std::map<std::string, ModelPtr, std::less<>> loadedModels;

std::string fileOf(std::string_view resource)
{
    return dataPath("models/" + std::string(resource) + ".glb");
}

bool isInUse(const ModelPtr& model)
{
    // Nodes may share a mesh, and each counts as a holder. A mesh on two nodes with a count of 2
    // is idle; a count of 3 means that something outside, such as a MeshRenderer, has it.
    const auto meshIsHeldElsewhere = [&](const Model::Node& node) {
        return node.mesh && node.mesh.use_count() > std::ranges::count(model->nodes, node.mesh, &Model::Node::mesh);
    };
    // The cache itself holds one reference, so only a count above 1 shows another user.
    return model.use_count() > 1 || std::ranges::any_of(model->nodes, meshIsHeldElsewhere);
}

template <class Item>
const Item* findNamed(const std::vector<Item>& items, std::string_view name)
{
    const auto found = std::ranges::find(items, name, &Item::name);
    return found == items.end() ? nullptr : &*found;
}

void addChildNodes(SceneObject& parent, const Model& model, int parentIndex);

SceneObject& addNode(SceneObject& parent, const Model& model, int index)
{
    const Model::Node& node = model.nodes[index];
    SceneObject& object = parent.addChild(node.name, node.position);
    object.setLocalRotation(node.rotation);
    object.setLocalScale(node.scale);
    object.setLayer(parent.layer());
    if (node.mesh) {
        auto& renderer = object.add<MeshRenderer>();
        renderer.mesh = node.mesh;
        renderer.materials = node.materials;
    }
    addChildNodes(object, model, index);
    return object;
}

void addChildNodes(SceneObject& parent, const Model& model, int parentIndex)
{
    // Parents come before their children, so the search can start just after the parent; -1 starts
    // at node 0 and finds the top nodes.
    for (int index = parentIndex + 1; index < std::ssize(model.nodes); ++index)
        if (model.nodes[index].parent == parentIndex)
            addNode(parent, model, index);
}

}  // namespace

ModelPtr Model::load(std::string_view resource)
{
    if (const auto known = loadedModels.find(resource); known != loadedModels.end())
        return known->second;
    const ModelPtr model = std::make_shared<Model>(readGltf(fileOf(resource)));
    // Entered only once reading has succeeded, so after a fault the next request reads again.
    loadedModels.emplace(resource, model);
    return model;
}

void Model::releaseUnused()
{
    std::erase_if(loadedModels, [](const auto& entry) { return !isInUse(entry.second); });
}

const Model::Node* Model::node(std::string_view name) const
{
    return findNamed(nodes, name);
}

const KeyframeClip* Model::clip(std::string_view name) const
{
    return findNamed(clips, name);
}

SceneObject& addModel(SceneObject& parent, std::string_view resource)
{
    const ModelPtr model = Model::load(resource);
    // Node 0 has no earlier node to be its parent, so a single top must be node 0. A model without
    // nodes becomes an empty group.
    const bool singleTop = std::ranges::count(model->nodes, -1, &Model::Node::parent) == 1;
    if (singleTop)
        return addNode(parent, *model, 0);

    SceneObject& group = parent.addChild(std::string(resource));
    group.setLayer(parent.layer());
    addChildNodes(group, *model, -1);
    return group;
}

SceneObject& addModelNode(SceneObject& parent, std::string_view resource, std::string_view node)
{
    const ModelPtr model = Model::load(resource);
    const Model::Node* found = model->node(node);
    if (!found)
        throw Fault("the model " + std::string(resource) + " has no node " + std::string(node));
    SceneObject& object = addNode(parent, *model, int(found - model->nodes.data()));
    // Only the position is reset; the node's rotation and scale stay.
    object.setLocalPosition(Vec3(0));
    return object;
}

}  // namespace pellion
