// Picture positions of model points: parallel, central (perspective) and stereo
// projection from the eye on the positive z axis.
#pragma once

#include <vector>

#include "model/solid.h"
#include "program/program.h"

// Distance from the eye's plane z = eyeDistance below which a point counts as lying at
// that distance: points on or behind the eye project far out on their own side of the
// picture instead of to infinity or mirrored through the centre.
inline constexpr double minimumEyeDepth = 0.01;

// Sets sx, sy and, in stereo, sx2 of every vertex.
void projectVertices(std::vector<Vertex>& vertices, const ViewState& view);

// The perspective weight of a vertex's picture: 1 in parallel projection, its depth
// before the eye in central and stereo projection. Points dividing an edge in space are
// found in the picture by these weights of its ends.
double perspectiveWeight(const Vertex& vertex, const ViewState& view);

// Sets sx and sy of one vertex, parallel or central; stereo is ignored and sx2 kept.
void projectPoint(Vertex& vertex, const ViewState& view);
