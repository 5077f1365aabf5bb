// The steps Bewegen takes with the cutting plane: a fresh default plane, a shift along
// the normal, and the section given up and built again around a turn. They erase and draw
// in the picture area (transformation 1) as each says.
#pragma once

struct Program;

// The unit of a shift step of Bewegen and of a shifted family of cuts: a step of
// Bewegen moves the plane by half of it.
inline constexpr double shiftStepUnit = 0.3;

// Reduces the section to its cutting plane (corners, sides and ring released); unless
// keepTrace the section is erased from the picture first, otherwise it stays there as a
// trace.
void dropSectionPolygon(Program& program, bool keepTrace);

// Makes a new cutting plane the section's only one, at distance d from the centre: turned
// 20 degrees from the horizontal towards the viewer while Senkrecht is off (the default),
// upright and facing the viewer while it is on. Then rebuildAndDrawSection.
void defaultCutPlane(Program& program, double d);

// Shifts the plane by 0.15 towards the viewer (direction +1) or away (-1) and rebuilds the
// section, erasing the old one first unless keepTrace; the caller draws the picture again.
// True when the plane meets the solid; a plane that misses the solid is not moved further
// out (false, nothing changes).
bool stepCut(Program& program, bool keepTrace, int direction);

// Builds the section of the current plane; when it meets the solid draws it and gives true,
// otherwise false with only the plane kept.
bool rebuildAndDrawSection(Program& program);
