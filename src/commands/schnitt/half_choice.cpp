#include "commands/schnitt/half_choice.h"

#include <array>

#include "dialogs/keys.h"
#include "dialogs/prompt.h"
#include "gks/gks.h"
#include "platform/cp437.h"
#include "platform/platform.h"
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

// The frame, just inside the view's window, that marks the view chosen by keys; colour 0
// erases it.
void markView(int view, int colour) {
  gselnormtran(view);
  gsetfillintstye(GHOLLOW);
  gsetfillcolour(colour);
  gfillarea(std::array<Gpoint, 4>{{{-0.87, -1.77}, {0.87, -1.77}, {0.87, 1.77}, {-0.87, 1.77}}});
}

// The keys of the choice, in either form: Left and Right mark a view, Return takes the
// marked one (the left view before any is marked), Esc breaks off. Returns whether the
// choice ended, and the view then chosen.
struct KeyChoice {
  bool ended = false;
  std::optional<int> view;
};

KeyChoice takeChoiceKey(Program& program, int key, std::optional<int>& marked) {
  if (key == key::enter || key == key::esc) {
    if (marked) markView(*marked, 0);
    if (key == key::esc) return {true, std::nullopt};
    return {true, marked.value_or(leftView)};
  }
  if (key == key::left || key == key::right) {
    if (marked) markView(*marked, 0);
    marked = key == key::left ? leftView : rightView;
    markView(*marked, program.layout.textColour);
  }
  return {};
}

// The view of a click or of the keys, or none for a break: asks again until the click
// is in a view.
std::optional<int> requestView(Program& program) {
  const int ws = screenWs;
  std::optional<int> marked;
  for (;;) {
    ginitloc(ws, locatorDevice, {leftView, {0, 0}}, locatorEcho::trackingCross,
             program.layout.pictureEchoArea, Glocrec{.endOnKey = true});
    Gqloc answer;
    greqloc(ws, locatorDevice, &answer);
    waitForButtonsReleased(program.platform);
    if (answer.status == GNONE && keyWaiting(program.platform)) {
      const KeyChoice choice = takeChoiceKey(program, readKey(program), marked);
      if (choice.ended) return choice.view;
      continue;
    }
    if (marked) markView(*marked, 0);
    if (answer.status == GNONE) return std::nullopt;
    if (answer.loc.transform == leftView || answer.loc.transform == rightView) {
      return answer.loc.transform;
    }
    if (marked) markView(*marked, program.layout.textColour);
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

std::optional<int> chooseByKeys(Program& program) {
  std::optional<int> marked = leftView;
  markView(*marked, program.layout.textColour);
  for (;;) {
    const KeyChoice choice = takeChoiceKey(program, readKey(program), marked);
    if (choice.ended) return choice.view;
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
