/*
 * Fills a workstation's colour and line tables. Line bundles name colours by index only, so the
 * one set in setLineReps comes out blue on the screen and black in PostScript, depending on which
 * colour table the workstation was given. Marker bundles go to the screen alone.
 */
#include "view/representations.h"

#include <array>
#include <span>

#include "gks/gks.h"
#include "program/bundles.h"

namespace {

struct ColourRep {
  int index;
  Gcobundl colour;
};

constexpr std::array<ColourRep, 7> screenColours = {{{0, {1, 1, 1}},
                                                     {1, {0, 0, 1}},
                                                     {2, {0, 0, 1}},
                                                     {3, {1, 0.4, 0}},
                                                     {4, {0.3, 0.6, 1}},
                                                     {5, {0, 1, 0}},
                                                     {15, {0, 0, 0}}}};
// Indices 0, 5 and 15 are not set for PostScript; index 2 is black like index 1, so dashed and
// dotted lines match the solid ones.
constexpr std::array<ColourRep, 4> postScriptColours = {
    {{1, {0, 0, 0}}, {2, {0, 0, 0}}, {3, {1, 0.4, 0}}, {4, {0.8, 0.8, 0.8}}}};

void setColourReps(int ws, std::span<const ColourRep> reps) {
  for (const ColourRep& rep : reps) gsetcolourrep(ws, rep.index, rep.colour);
}

void setLineReps(int ws) {
  gsetlinerep(ws, lineBundle::thin, {1, 1.0, 1});
  gsetlinerep(ws, lineBundle::dashed, {2, 1.0, 2});
  gsetlinerep(ws, lineBundle::thick, {1, 2.5, 1});
  gsetlinerep(ws, lineBundle::thickDashed, {2, 2.5, 1});
  // Type and width are those of thin, but in colour index 0, which the screen's table makes white.
  gsetlinerep(ws, lineBundle::blank, {1, 1.0, 0});
  gsetlinerep(ws, lineBundle::dotted, {3, 1.0, 2});
}

}  // namespace

void setScreenRepresentations(int ws) {
  setColourReps(ws, screenColours);
  setLineReps(ws);
  gsetmarkerrep(ws, markerBundle::frontPoint, {5, 3.0, 1});
  gsetmarkerrep(ws, markerBundle::backPoint, {5, 2.0, 1});
}

void setPostScriptRepresentations(int ws) {
  setColourReps(ws, postScriptColours);
  setLineReps(ws);
}
