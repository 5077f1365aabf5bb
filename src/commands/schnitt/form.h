// Schnitt > Form: the measures of the solid and its cut (volume RI, surface OF, section
// area SF), the solid with its cut in the left view and the section face-on, in its true
// shape, in the right view, where the user can turn it further.
#pragma once

struct Program;

// The Form command. Leaves the solid, the cut and the settings as it found them.
void showForm(Program& program);

// "Fläche drehen:": turns the section in the right view in the screen plane (End one way,
// PgDn the other) until Return.
void turnFaceInView(Program& program);
