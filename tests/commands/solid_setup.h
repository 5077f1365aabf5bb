// A chosen solid, and a cut of it, put into the work slots of a started program as
// loading leaves them: projected, drawn, with their backups.
#pragma once

#include <gtest/gtest.h>

#include "model/lists.h"
#include "program/program.h"
#include "program/transformations.h"
#include "view/scene.h"
#include "view/section_update.h"
#include "view/visibility.h"

inline void placeSolid(Program& program, const Solid& solid, const Face* cut = nullptr) {
  SolidSlots& slots = program.slots;
  slots.workSolid = solid;
  classifySolidEdges(slots.workSolid, program.view);
  drawSolid(program, slots.workSolid, pictureView);
  copySolid(slots.solidBackup, slots.workSolid, Copy::whole);
  if (cut == nullptr) return;
  slots.section.faces.assign(1, *cut);
  ASSERT_TRUE(recomputeSection(program));
  drawSolid(program, slots.section, pictureView);
  copySolid(slots.sectionBackup, slots.section, Copy::withoutEdges);
}
