// The polyline and polymarker bundles the program draws with, under the kernel's numbers.
// The representations (view/representations.cpp) set up line bundles 2 to 7 and marker
// bundles 2 and 3 on each workstation; the others are the kernel's own. An edge is drawn
// with the line bundle of its kind's number (model/solid.h): seen thin, hidden dashed,
// notDrawn blank, sectionSide dotted.
#pragma once

namespace lineBundle {
inline constexpr int standard = 1;     // the kernel's solid line
inline constexpr int thin = 2;         // solid, the width of one pixel
inline constexpr int dashed = 3;       // dashed, one pixel wide
inline constexpr int thick = 4;        // solid, wider: what a question is about
inline constexpr int thickDashed = 5;  // dashed, wider
inline constexpr int blank = 6;        // in colour 0
inline constexpr int dotted = 7;       // dotted, one pixel wide
}  // namespace lineBundle

namespace markerBundle {
inline constexpr int frontPoint = 2;  // a picked point on a face seen from the front
inline constexpr int backPoint = 3;   // on a face seen from the back: smaller
inline constexpr int division = 4;    // a division point: the kernel's circle
}  // namespace markerBundle
