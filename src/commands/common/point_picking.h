// Picking points on the drawn work solid with the locator: the loop that collects them,
// marks them and joins them by lines, and the choice of a face by one point.
#pragma once

#include <optional>
#include <vector>

#include "model/solid.h"

struct Program;

// Picks n (1 to 3) points into pickedPoints, marking them and joining them by lines; with
// n = 3 the division bar is shown. A break takes back the last point. True when n points
// were chosen, false when the user broke off before the first (pickedPoints empty).
bool pickPoints(Program& program, std::vector<Vertex>& pickedPoints, int n);

// One point picked; the 1-based position of the face it was chosen on (the one the user
// confirmed when faces competed), none after a break.
std::optional<int> chooseFace(Program& program);
