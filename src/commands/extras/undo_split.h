// Extras > Undo: back to the solid as it was before the last split that kept a part (or
// as loaded, when there was none); the cut is given up.
#pragma once

struct Program;

void undoSplit(Program& program);
