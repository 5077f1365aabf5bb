// Schnitt > Ausführen: the solid is split along the cut, the two parts are shown side by
// side, the user keeps one of them (and may save the other), and the kept part becomes the
// solid, centred again, ready to be cut anew.
#pragma once

struct Program;

// The Ausführen command. Keeping a part makes the solid before the split the Undo state
// (Extras > Undo) and renews the solid's backup; otherwise the solid and the cut stay.
void executeCut(Program& program);

// The split with its dialog: true when the part shown in one of the views was kept and is
// now the work solid; false when nothing was kept (broken off, Undo, or a part that failed
// its check, which is said) or the cut lies in a face of the solid (the cut is deleted).
bool splitAtCut(Program& program);
