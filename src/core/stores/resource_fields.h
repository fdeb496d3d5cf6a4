#pragma once

#include "engine/render/material.h"
#include "engine/storage/fields.h"
#include "engine/ui/sprite.h"

// Fields of the shipped tables that name a resource. An empty name is none.

namespace pellion {

/// A shared material, such as "bikePaint0".
void resourceField(Fields& field, Fields::Name name, MaterialPtr& material);

/// A picture, such as "riders/suits/0".
void resourceField(Fields& field, Fields::Name name, TexturePtr& texture);

void resourceField(Fields& field, Fields::Name name, std::vector<MaterialPtr>& materials);
void resourceField(Fields& field, Fields::Name name, std::vector<ui::Sprite>& sprites);

}  // namespace pellion
