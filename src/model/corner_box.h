// The bounding box of a solid's corners.
#pragma once

#include "model/solid.h"
#include "model/vec3.h"

struct CornerBox {
  Vec3 low;
  Vec3 high;
};

// The box of the corners; a point at the origin for a solid without corners.
CornerBox cornerBoxOf(const Solid& solid);
