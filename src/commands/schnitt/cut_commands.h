// Schnitt > Löschen and Erzeugen, and the backup of the section they and the moving
// command share.
#pragma once

#include <vector>

#include "model/solid.h"

struct Program;

// Löschen: asks whether to delete the cut and, on yes, removes it from the picture and
// from the section slots. Without a cut nothing is asked.
void deleteCut(Program& program);

// First half of Erzeugen: three points picked on the work solid into pickedPoints. An old
// cut is given up once three points are chosen; a cancelled choice draws it again.
void pickCutPoints(Program& program, std::vector<Vertex>& pickedPoints);

// Second half of Erzeugen: the cut through the picked points, shown for confirmation.
// True when Erzeugen is finished (accepted, or nothing was picked), false to pick again.
bool confirmCut(Program& program, std::vector<Vertex>& pickedPoints);

// Copies the section's corners, plane and ring into its backup.
void saveSection(Program& program);

// Rebuilds the section from its backup, with its sides, ready to be drawn.
void restoreSection(Program& program);
