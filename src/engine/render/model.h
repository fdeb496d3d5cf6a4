#pragma once

#include "engine/render/keyframes.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace pellion {

class SceneObject;
struct Model;
using ModelPtr = std::shared_ptr<const Model>;

/// The contents of "models/<resource>.glb" in the data folder, in the game's axes.
struct Model {
    struct Node {
        std::string name;
        int parent = -1;  // always an earlier node
        Vec3 position{0};
        Quat rotation{1, 0, 0, 0};
        Vec3 scale{1};
        MeshPtr mesh;                        // may be empty
        std::vector<MaterialPtr> materials;  // one for each section of the mesh
    };

    std::vector<Node> nodes;
    std::vector<KeyframeClip> clips;

    /// Shared between all who ask. A missing or damaged file is a fault.
    static ModelPtr load(std::string_view resource);

    /// Forgets the models of which nothing is in use.
    static void releaseUnused();

    // Null when there is none of that name.
    const Node* node(std::string_view name) const;
    const KeyframeClip* clip(std::string_view name) const;
};

/// Builds the model's nodes as objects of the same names under `parent`, on its layer; those with a mesh get a
/// `MeshRenderer`. Answers the new child that holds the rest: the model's top node, or a group if it has several.
SceneObject& addModel(SceneObject& parent, std::string_view resource);

/// The same for one named node and what hangs under it, placed at the parent's origin. Answers the node's object.
SceneObject& addModelNode(SceneObject& parent, std::string_view resource, std::string_view node);

}  // namespace pellion
