// The preparation of a solid read from a .fig file: centre it on its vertex centroid, scale
// it to a largest extent of 2.5 and reconstruct its faces from the edge graph.
#pragma once

#include "model/progress.h"
#include "model/read_fault.h"
#include "model/solid.h"

// The largest extent of a prepared solid's bounding box.
inline constexpr double targetSize = 2.5;

// Runs the whole preparation on a solid holding the corners and edges just read; reports
// "Maßstab" and "berechnen..." on the progress line. False when the corners give no solid
// (fewer than four, two at one place, all on a line or in a plane, one at the centroid,
// one without edges), a face is not flat within snapTolerance, V - E + F is not 2, or a
// corner lies outside the plane of a face next to it; fault (when given) says which.
bool prepareFigSolid(Solid& workSolid, double snapTolerance, const ProgressReporter& reporter,
                     ReadFault* fault = nullptr);

// Moves the solid so that its vertex centroid is the origin and turns every face plane to
// d >= 0.
void centreSolid(Solid& solid);

// Scales the solid to a largest extent of 2.5; false when it has no extent.
bool scaleSolid(Solid& workSolid);
