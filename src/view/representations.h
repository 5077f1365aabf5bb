// The colour, polyline and polymarker representations the program gives its workstations:
// the screen's, which the PDF and SVG pages share, and the PostScript file's.
#pragma once

// White background, blue ink and text, orange frames and sections, light blue, green for
// the second stereo image, black; the edge kinds' polylines; the pick marks.
void setScreenRepresentations(int ws);

// The PostScript file prints ink and text black and index 4 grey; its polylines are the
// screen's.
void setPostScriptRepresentations(int ws);
