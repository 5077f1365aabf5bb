// Unfolding the work solid into its net, face by face, in a side-by-side view.
#pragma once

#include <vector>

#include "geometry/net_faces.h"
#include "model/solid.h"

struct Program;

// Every face is shrunk by this factor in the net (lengths in picture units are
// viewScale * netShrink model units).
inline constexpr double netShrink = 0.42;

// Builds the net of the work solid in the net slot, unfolded around its first face. Each
// face, in breadth-first order, becomes a polygon of its own in the section slot with the
// trace of the cut (cutCorners, empty without a cut) and its letters in corners (one per vertex of
// the net); it is turned face-on with its outer side away from the eye, so that all faces are seen
// from the same side, shrunk, turned and shifted in the screen plane onto the edge it shares with a
// face already placed, added to the net and drawn in transformation view, and counted by a dot on
// the prompt lines. The short pauses of the turns share a budget of ten seconds, so a solid
// of many faces unfolds in shorter pauses. Expects parallel projection and the section slot free
// for the polygons; leaves the section slot empty.
void unfoldNet(Program& program, const std::vector<Vertex>& cutCorners, NetCorners& corners,
               int view);
