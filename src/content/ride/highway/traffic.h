#pragma once

namespace pellion {

class MV_TrafficPooling;
class ObjectPool;
class SceneObject;

/// The four lanes and the pool of cars that drive in them.
MV_TrafficPooling& addTraffic(SceneObject& parent, ObjectPool& spawnPool);

}  // namespace pellion
