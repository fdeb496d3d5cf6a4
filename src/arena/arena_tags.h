#pragma once

namespace pellion::arena_tags {

inline constexpr char trail[] = "TrailCollider";
inline constexpr char portal[] = "PortalCollider";
inline constexpr char deathZone[] = "Death";

}  // namespace pellion::arena_tags

/// The floor and the walls are on the default layer.
namespace pellion::arena_layers {

inline constexpr char player[] = "Player";  // the bike and its blocks, which do not meet
inline constexpr char shieldedPlayer[] = "ShieldedPlayer";
inline constexpr char enemy[] = "Enemy";
inline constexpr char enemyTrail[] = "EnemyTrail";
inline constexpr char portal[] = "Portal";

}  // namespace pellion::arena_layers
