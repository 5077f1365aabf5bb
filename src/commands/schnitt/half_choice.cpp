#include "commands/schnitt/half_choice.h"

#include <array>

#include "dialogs/keys.h"
#include "dialogs/prompt.h"
#include "gks/gks.h"
#include "platform/cp437.h"
#include "program/program.h"
#include "program/side_views.h"

namespace {

void showChoicePrompt(Program& program) {
  showPromptLine(program, 2, cp437("Wähle einen der"));
  showPromptLine(program, 3, cp437("Körper zum"));
  showPromptLine(program, 4, "Weiterarbeiten.");
  if (!program.prompt.mousePresent) showPromptLine(program, 5, cp437("←/→ und Return"));
  showPromptLine(program, 6, cp437("Zurück:"));
  showPromptLine(program, 7, program.prompt.mousePresent ? "RechteMaustaste" : "<Esc>-Taste");
}

// The view of a click, or 0 for a break: asks again until the click is in a view.
int requestView(Program& program) {
  const int ws = screenWs;
  for (;;) {
    ginitloc(ws, 1, {leftView, {0, 0}}, 3, program.layout.pictureEchoArea, Glocrec{});
    Gqloc answer;
    greqloc(ws, 1, &answer);
    waitForButtonsReleased(program.platform);
    if (answer.status == GNONE) return 0;
    if (answer.loc.transform == leftView || answer.loc.transform == rightView) {
      return answer.loc.transform;
    }
  }
}

// A click in one of the views: for the choice the right view lies over the left, both
// over the picture; afterwards the picture lies over both again, as picking expects.
int chooseByMouse(Program& program) {
  gsetviewportpri(leftView, 1, GHIGHER);
  gsetviewportpri(rightView, leftView, GHIGHER);
  const int view = requestView(program);
  gsetviewportpri(1, rightView, GHIGHER);
  return view;
}

// The frame, just inside the view's window, that marks the view chosen by keys; colour 0
// erases it.
void markView(int view, int colour) {
  gselnormtran(view);
  gsetfillintstye(GHOLLOW);
  gsetfillcolour(colour);
  gfillarea(std::array<Gpoint, 4>{{{-0.87, -1.77}, {0.87, -1.77}, {0.87, 1.77}, {-0.87, 1.77}}});
}

int chooseByKeys(Program& program) {
  int view = leftView;
  markView(view, program.layout.textColour);
  for (;;) {
    const int key = readKey(program);
    if (key == key::enter || key == key::esc) {
      markView(view, 0);
      return key == key::enter ? view : 0;
    }
    if (key == key::left || key == key::right) {
      markView(view, 0);
      view = key == key::left ? leftView : rightView;
      markView(view, program.layout.textColour);
    }
  }
}

}  // namespace

int chooseHalf(Program& program) {
  showChoicePrompt(program);
  const int choice = program.prompt.mousePresent ? chooseByMouse(program) : chooseByKeys(program);
  gselnormtran(1);
  return choice;
}
