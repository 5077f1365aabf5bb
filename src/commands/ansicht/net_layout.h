// The net of a solid laid out whole before any of it is drawn, so that it can be fitted
// into its view first.
#pragma once

#include <vector>

#include "geometry/face_tree.h"
#include "geometry/net_faces.h"
#include "model/solid.h"
#include "program/program.h"

struct NetLayout {
  Solid net;                    // the placed faces in tree order, joined at their folds
  NetCorners corners;           // per vertex of the net: its letter and what it copies
  std::vector<Solid> polygons;  // per entry of the tree its placed face polygon, the fold
                                // of kind hidden (dashed while the net is built)
};

// Every face of the tree, in order, as a polygon of its own (makeFacePolygon) turned
// parallel to the screen with its outer side away from the eye, so that all faces are seen
// from the same side, projected in parallel projection, and turned and shifted in the
// screen plane until its fold lies on its parent's with the same direction; the face then
// hangs on the far side of the fold. The net's size and place are those of the projection.
NetLayout layOutNet(const std::vector<FaceTreeEntry>& tree, const NetSource& source,
                    const ViewState& view);
