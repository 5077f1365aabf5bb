/*
 * Draws the menu titles and entry boxes with GKS. The boxes are told apart by their normalization
 * transformations, so one set of corner, rectangle and text coordinates serves them all: a routine
 * selects the box, then fills it or writes in it. The texts come from program.menu.menuTexts,
 * while shell.currentMenu and shell.currentEntry tell which list and entry are on the screen.
 * hideMenuList reads both of these, so on a switch it must run before they change; showMenuList
 * then takes the number of the new menu.
 */
#include "dialogs/menu_boxes.h"

#include <array>
#include <span>

#include "dialogs/menu_texts.h"
#include "dialogs/prompt.h"
#include "program/bundles.h"
#include "program/program.h"
#include "program/transformations.h"

namespace {

// Upper left, lower left, lower right, upper right: drawBoxEdge joins neighbours in this order.
constexpr std::array<Gpoint, 4> boxCorners{{{-1, 0.275}, {-1, -0.22}, {1, -0.22}, {1, 0.275}}};
// Lies inside the box on all four sides, so filling it leaves the separately drawn box edges
// standing.
constexpr std::array<Gpoint, 4> innerRectangle{
    {{-0.84, -0.176}, {0.84, -0.176}, {0.84, 0.209}, {-0.84, 0.209}}};
constexpr Gpoint textPoint{-0.7, 0};

void fillInner(Gflinter interior, int colour) {
  gsetfillintstye(interior);
  gsetfillcolour(colour);
  gfillarea(innerRectangle);
}

// A box text in the given colour, with the box text attributes.
void writeBoxText(Program& program, std::string_view text, int colour) {
  gsetcharheight(0.3);
  gsetcharexp(0.8);
  gsettextalign({GAH_LEFT, GAV_HALF});
  gsettextcolour(colour);
  gtext(textPoint, text);
  // Height, expansion, alignment and colour are global GKS state, so the defaults must come back
  // before other code writes text.
  setTextDefaults(program);
}

// The keyboard cursor shows without a mouse, and with one once a cursor key moved it.
bool cursorShown(const Program& program) {
  return !program.prompt.mousePresent || program.menu.cursorShown;
}

const MenuText& shownText(const Program& program, int entry) {
  return menuText(program.menu.menuTexts, program.shell.currentMenu, entry);
}

// One box of the new list while switching: its text (or blanks once the list has
// ended), and its edges.
void redrawListBox(Program& program, int menu, int entry, int shown) {
  const int frame = program.layout.frameColour;
  gselnormtran(entryTransformation(entry));
  if (entry <= shown) {
    drawMenuText(program, menu, entry);
  } else {
    writeBoxText(program, "          ", program.layout.textColour);
  }
  if (entry == shown) drawBoxEdge(entryTransformation(entry), BoxEdge::bottom, frame);
  // Past the end of the list the left edge is drawn in colour 0, which removes what a longer list
  // left there. With shown = 3, boxes 4 to 6 lose their left edge and box 3 gets the bottom edge.
  drawBoxEdge(entryTransformation(entry), BoxEdge::left, entry <= shown ? frame : 0);
}

}  // namespace

void drawBoxEdge(int transformation, BoxEdge edge, int colour) {
  // The enum value is the index, so these rows must keep the order of BoxEdge: left, bottom,
  // right, top.
  const std::array<Gpoint, 2> edges[] = {{boxCorners[0], boxCorners[1]},
                                         {boxCorners[1], boxCorners[2]},
                                         {boxCorners[2], boxCorners[3]},
                                         {boxCorners[3], boxCorners[0]}};
  gselnormtran(transformation);
  gsetlineindex(lineBundle::thin);
  gsetlinecolour(colour);
  gpolyline(edges[static_cast<int>(edge)]);
}

void drawBoxFrame(Program& program, int transformation) {
  gselnormtran(transformation);
  gsetfillintstye(GHOLLOW);
  gsetfillcolour(program.layout.frameColour);
  gfillarea(boxCorners);
}

void drawMenuText(Program& program, int menu, int entry) {
  const MenuText& text = menuText(program.menu.menuTexts, menu, entry);
  writeBoxText(program, shownPart(text, entry), program.layout.textColour);
  // The first letter is shown inverted: it is the hot key.
  if (!isEmptyText(text)) {
    // Both writings start at textPoint with left alignment, so the single letter lands exactly on
    // its first copy.
    writeBoxText(program, std::string_view(text.data(), 1), 0);
  }
}

void drawTitle(Program& program, int menu, bool current) {
  gselnormtran(titleTransformation(menu));
  if (current) {
    fillInner(GSOLID, program.layout.textColour);
    writeBoxText(program, shownPart(menuText(program.menu.menuTexts, menu, 0), 0), 0);
  } else {
    fillInner(GSOLID, 0);
    drawMenuText(program, menu, 0);
  }
}

void drawEntryNormal(Program& program, int entry) {
  gselnormtran(entryTransformation(entry));
  fillInner(GSOLID, 0);
  drawMenuText(program, program.shell.currentMenu, entry);
  // The cursor frame runs along the rectangle just filled, so the fill has wiped it and it must be
  // drawn again.
  if (entry == program.shell.currentEntry) drawCursor(program, entry, true);
}

void drawEntryChosen(Program& program, int entry) {
  gselnormtran(entryTransformation(entry));
  fillInner(GSOLID, 1);
  writeBoxText(program, shownPart(shownText(program, entry), entry), 0);
}

void drawCursor(Program& program, int entry, bool shown) {
  // This holds for erasing too: with a mouse present, the cursor must be erased before
  // menu.cursorShown is cleared, or its frame stays.
  if (!cursorShown(program)) return;
  gselnormtran(entryTransformation(entry));
  fillInner(GHOLLOW, shown ? program.layout.frameColour : 0);
}

void drawFirstList(Program& program) {
  const int frame = program.layout.frameColour;
  const int shown = shownEntryCount(program.menu.menuTexts, 1);
  drawBoxEdge(entryTransformation(1), BoxEdge::top, frame);
  for (int entry = 1; entry <= shown; ++entry) {
    // Also selects the entry's transformation, which drawMenuText relies on and does not set
    // itself.
    drawBoxEdge(entryTransformation(entry), BoxEdge::left, frame);
    drawMenuText(program, 1, entry);
  }
  if (shown > 0) drawBoxEdge(entryTransformation(shown), BoxEdge::bottom, frame);
}

void hideMenuList(Program& program) {
  drawCursor(program, program.shell.currentEntry, false);
  if (const int last = shownEntryCount(program.menu.menuTexts, program.shell.currentMenu);
      last > 0) {
    drawBoxEdge(entryTransformation(last), BoxEdge::bottom, 0);
    // The erased bottom edge ends in the corner it shares with the right edge, so the right edge
    // is drawn again to close the gap.
    drawBoxEdge(entryTransformation(last), BoxEdge::right, program.layout.frameColour);
  }
}

void showMenuList(Program& program, int menu) {
  const int shown = shownEntryCount(program.menu.menuTexts, menu);
  // From the bottom up, so that the boxes past the end are cleared before the last shown box draws
  // its bottom edge.
  for (int entry = entryCount; entry >= 1; --entry) redrawListBox(program, menu, entry, shown);
  drawCursor(program, 1, true);
}

void setEntryMark(Program& program, int menu, int entry, bool on) {
  setMark(program.menu, {menu, entry}, on);
}

void showEntryMark(Program& program, int menu, int entry, bool on) {
  setEntryMark(program, menu, entry, on);
  // For another menu only the table changes; the new mark appears when that list is next drawn.
  if (menu != program.shell.currentMenu) return;
  gselnormtran(entryTransformation(entry));
  drawMenuText(program, menu, entry);
  gselnormtran(pictureView);
}
