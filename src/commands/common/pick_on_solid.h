// One position on the drawn work solid: snapped to a corner, an edge or a division
// point, checked against the faces it falls into (with a question when a visible and a
// hidden face compete), and turned into a 3-D point on the chosen face. Positions are
// picture coordinates (transformation 1).
#pragma once

#include <optional>
#include <vector>

#include "dialogs/prompt_dialogs.h"
#include "geometry/picking.h"
#include "model/solid.h"

struct Program;

// Turns the picture position into a point of the work solid appended to pickedPoints;
// false when the position hits nothing (or the user declined every choice).
bool pickOnSolid(Program& program, std::vector<Vertex>& pickedPoints, Vec2 position);

// pickOnSolid, giving the marker bundle of the new point's mark (frontPoint on a face seen
// from the front, backPoint from the back), or none when no point was appended.
std::optional<int> pickMarked(Program& program, std::vector<Vertex>& pickedPoints, Vec2 position);

// Highlights the face, corner or edge of the hit and asks whether it is meant.
Answer confirmChoice(Program& program, bool visible, const FaceHit& choice, const Face& face);

// The mark of a picked point in transformation 1; colour 0 erases it.
void drawPickMark(Vec2 at, int bundle, int colour);
