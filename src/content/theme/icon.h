#pragma once

#include "engine/ui/sprite.h"

namespace pellion {

/// White pictures that take any tint. `GearUp` is the resource "ui/icons/gear_up".
// clang-format off
enum class Icon {
    Apps, Arrow, Back, Badge, Bike, Bolt, Brake, Calendar, Camera, Car, Clock, Close, Coin, Combo, Cone, Distance, Down,
    Endless, Engine, Evening, Finish, Flag, Fog, Garage, GearDown, GearUp, Gift, Hand, Handling, Heart, Helmet, Home,
    Horn, Info, Leaderboard, Lock, Minus, Missions, Music, Mute, NearMiss, Next, Night, Nitro, Oncoming, OneWay,
    Overtake, Paint, Pause, Play, Plus, Power, Rain, Restart, Road, Settings, Shield, Shop, Siren, Skull, Sound,
    Speedometer, Star, SteerLeft, SteerRight, Sunny, Target, Throttle, Tick, Tilt, Trophy, TwoWay, Video, Warning,
    Wheelie, Wrench, WrongWay,
    Count
};
// clang-format on

ui::Sprite iconSprite(Icon icon);

}  // namespace pellion
