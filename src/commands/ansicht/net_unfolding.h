// Unfolding the work solid into its net, face by face, in a side-by-side view.
#pragma once

#include "geometry/net_faces.h"
#include "model/solid.h"

struct Program;

// The net leaves this fraction of its view's width and height free on every side.
inline constexpr double netMargin = 0.05;

// Builds the net of the work solid in the net slot, unfolded around its first face, with
// the trace of the cut (a section of the work solid; one without corners is no cut) and the
// letters in corners (one per vertex of the net). The whole net is laid out first
// (layOutNet) and fitted, by one factor, into the window of transformation view with
// netMargin free on every side, centred; then its faces are drawn there one by one in the
// order of the face tree, each after the two short pauses of its face-on turn and counted by
// a dot on the prompt lines. The pauses share a budget of ten seconds, so a solid of many
// faces unfolds in shorter pauses. Expects parallel projection.
void unfoldNet(Program& program, const Solid& cut, NetCorners& corners, int view);

// Fits the net slot into the window of transformation view, as unfoldNet does.
void fitNet(Program& program, int view);
