#include "commands/schnitt/half_choice.h"

#include <array>

#include "dialogs/keys.h"
#include "dialogs/prompt.h"
#include "gks/gks.h"
#include "platform/cp437.h"
#include "program/program.h"
#include "program/transformations.h"
#include "program/workstations.h"

namespace {

void showChoicePrompt(Program& program) {
  showPromptLine(program, 2, cp437("Wähle einen der"));
  showPromptLine(program, 3, cp437("Körper zum"));
  showPromptLine(program, 4, "Weiterarbeiten.");
  if (!program.prompt.mousePresent) showPromptLine(program, 5, cp437("←/→ und Return"));
  showPromptLine(program, 6, cp437("Zurück:"));
  showPromptLine(program, 7, program.prompt.mousePresent ? "RechteMaustaste" : "<Esc>-Taste");
}

// The view of a click, or none for a break: asks again until the click is in a view.
std::optional<int> requestView(Program& program) {
  const int ws = screenWs;
  for (;;) {
    ginitloc(ws, locatorDevice, {leftView, {0, 0}}, locatorEcho::trackingCross,
             program.layout.pictureEchoArea, Glocrec{});
    Gqloc answer;
    greqloc(ws, locatorDevice, &answer);
    waitForButtonsReleased(program.platform);
    if (answer.status == GNONE) return std::nullopt;
    if (answer.loc.transform == leftView || answer.loc.transform == rightView) {
      return answer.loc.transform;
    }
  }
}

// A click in one of the views: for the choice the right view lies over the left, both
// over the picture; afterwards the picture lies over both again, as picking expects.
std::optional<int> chooseByMouse(Program& program) {
  gsetviewportpri(leftView, pictureView, GHIGHER);
  gsetviewportpri(rightView, leftView, GHIGHER);
  const std::optional<int> view = requestView(program);
  gsetviewportpri(pictureView, rightView, GHIGHER);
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

std::optional<int> chooseByKeys(Program& program) {
  int view = leftView;
  markView(view, program.layout.textColour);
  for (;;) {
    const int key = readKey(program);
    if (key == key::enter || key == key::esc) {
      markView(view, 0);
      return key == key::enter ? std::optional<int>(view) : std::nullopt;
    }
    if (key == key::left || key == key::right) {
      markView(view, 0);
      view = key == key::left ? leftView : rightView;
      markView(view, program.layout.textColour);
    }
  }
}

}  // namespace

std::optional<int> chooseHalf(Program& program) {
  showChoicePrompt(program);
  const std::optional<int> choice =
      program.prompt.mousePresent ? chooseByMouse(program) : chooseByKeys(program);
  gselnormtran(pictureView);
  return choice;
}
