// The command key reader and the button table of the prompt layouts, on the real kernel
// and screen with clicks and keys from a script.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "command_fixture.h"
#include "commands/common/command_keys.h"
#include "commands/common/move_turn_prompt.h"
#include "dialogs/keys.h"

namespace {

// A click in the prompt area a little inside the given line and column.
std::string clickAt(int line, int column, const char* button = "") {
  return "click 20 " + std::to_string(-2 + 0.25 * column + 0.1) + " " +
         std::to_string(8 - line + 0.2) + button + "\n";
}

std::vector<int> buttonKeys(const Program& program) {
  std::vector<int> keys;
  for (const PromptButton& button : program.commands.promptButtons) {
    keys.push_back(static_cast<int>(button.value));
  }
  return keys;
}

}  // namespace

// The first entry holding the point answers; a click on no button is asked again; the
// right button is Esc; without a mouse the keyboard answers.
TEST_F(CommandTest, CommandKeysComeFromTheFirstButtonHoldingTheClick) {
  start("mouse on\n" + clickAt(4, 2) + clickAt(1, 14) + clickAt(6, 0) + clickAt(6, 0, " right"));
  clearPromptButtons(program(), 0, promptButtonCount - 1);
  setPromptButtons(program(), {.first = 3, .last = 3, .line = 4}, "Vorn", 'A');
  setPromptButtons(program(), {.first = 4, .last = 4, .line = 4}, "Vorn und hinten", 'B');
  setPromptButtons(program(), {.first = 5, .last = 5, .line = 6}, "Unten", 'C');
  EXPECT_EQ(readCommandKey(program()), 'A');
  EXPECT_EQ(readCommandKey(program()), 'C');
  EXPECT_EQ(readCommandKey(program()), key::esc);

  start("mouse off\nkey x\n");
  EXPECT_EQ(readCommandKey(program()), 'x');
}

// Every layout of Bewegen and Drehen defines all twelve entries, so that no button of an
// earlier layout stays active: Drehen without a cut leaves Fix without meaning.
TEST_F(CommandTest, MoveAndTurnLayoutsDefineEveryButton) {
  start("mouse on\n" + clickAt(5, 5) + clickAt(8, 1));
  showMoveTurnPrompt(program(), MoveTurnCommand::move);
  using namespace key;
  EXPECT_EQ(buttonKeys(program()), (std::vector<int>{up, down, left, right, end, pageDown, 'V', 'R',
                                                     'F', 'S', enter, esc}));
  loadCube(true);
  showMoveTurnPrompt(program(), MoveTurnCommand::turn);
  EXPECT_EQ(buttonKeys(program()), (std::vector<int>{up, down, left, right, end, pageDown, 'R', 'R',
                                                     'R', 'S', enter, esc}));
  // A plane without its polygon, as Bewegen keeps one outside the solid, is no cut.
  slots().section = Solid{{}, {}, {planeOnly(slots().section.faces.front())}};
  showMoveTurnPrompt(program(), MoveTurnCommand::move);
  showMoveTurnPrompt(program(), MoveTurnCommand::turn);
  EXPECT_EQ(buttonKeys(program()), (std::vector<int>{up, down, left, right, end, pageDown, none,
                                                     none, none, 'S', enter, esc}));
  // The click on Fix's place is asked again; the one on Ok answers.
  EXPECT_EQ(readCommandKey(program()), enter);
}
