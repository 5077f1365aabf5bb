// Picking points on the drawn work solid with the locator: each chosen position is
// snapped to a corner, an edge or a division point, checked against the faces it falls
// into (with a question when a visible and a hidden face compete), and turned into a
// 3-D point on the chosen face. Positions are picture coordinates (transformation 1).
#pragma once

#include <vector>

#include "geometry/picking.h"
#include "model/solid.h"

struct Program;

// Picks n (1 to 3) points into pickedPoints, marking them and joining them by lines; with
// n = 3 the division bar is shown. A break takes back the last point. Returns 0 when n
// points were chosen, 1 when the user broke off before the first (pickedPoints empty).
int pickPoints(Program& program, std::vector<Vertex>& pickedPoints, int n);

// Turns the picture position into a point of the work solid appended to pickedPoints;
// 1 when it did, 0 when the position hits nothing (or the user declined every choice).
int pickOnSolid(Program& program, std::vector<Vertex>& pickedPoints, Vec2 position);

// Highlights the face, corner or edge of the hit and asks whether it is meant: 2 "Ja",
// 1 "Nein", 0 Undo. A yes to an edge with division points active snaps the hit to one.
int confirmChoice(Program& program, bool visible, FaceHit& choice, const Face& face);

// One point picked; the 1-based position of the first face of the work solid whose plane
// holds it, or 0 after a break or when none does.
int chooseFace(Program& program);
