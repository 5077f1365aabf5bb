#include "commands/common/command_keys.h"

#include <cstdint>

#include "dialogs/keys.h"
#include "dialogs/prompt.h"
#include "platform/platform.h"
#include "program/program.h"
#include "program/transformations.h"

namespace {

constexpr std::uint32_t repeatMs = 200;

// The prompt requests of the commands do not wait for the buttons to be released, so a
// button held down repeats its key: this paces the repeat, and a click gives one key.
void pauseWhileHeld(Platform& platform) {
  const std::uint32_t start = clockMs(platform);
  while (mouseStatus(platform).buttons != 0 && clockMs(platform) - start < repeatMs) {
    waitForInput(platform, start + repeatMs);
  }
}

int keyOfClick(const Program& program) {
  const PromptState& prompt = program.prompt;
  // Points of the entry box above the prompt area are in that box's coordinates.
  if (prompt.pickTransform != promptTransformation) return key::none;
  for (const PromptButton& button : program.commands.promptButtons) {
    if (pointInButton(prompt.pickPoint, button)) return static_cast<int>(button.value);
  }
  return key::none;
}

}  // namespace

int readCommandKey(Program& program, TypedAhead typedAhead) {
  const bool kept = typedAhead == TypedAhead::kept;
  if (!program.prompt.mousePresent) return kept ? readKey(program) : flushAndReadKey(program);
  Platform& platform = program.platform;
  const CommandState& commands = program.commands;
  const PromptState& prompt = program.prompt;
  for (;;) {
    requestPromptPoint(program, PromptRequest::held,
                       {.wheel = commands.wheelKeys[0] != 0,
                        .picture = commands.pictureDrags,
                        .typedAhead = kept});
    if (prompt.pickKey) return *prompt.pickKey;
    if (prompt.pickWheel != 0) return commands.wheelKeys[prompt.pickWheel > 0 ? 0 : 1];
    if (prompt.pickStatus != GNONE && prompt.pickTransform == pictureView) return pictureDrag;
    const int key = prompt.pickStatus == GNONE ? key::esc : keyOfClick(program);
    // Ok and Undo end the dialog: a button still down would choose in the menu.
    if (key == key::enter || key == key::esc) {
      waitForButtonsReleased(platform);
    } else {
      pauseWhileHeld(platform);
    }
    if (key != key::none) return key;
  }
}

void setPromptButtons(Program& program, const ButtonPlace& place, std::string_view text,
                      int keyCode) {
  const int colour = place.visible ? program.layout.inkColour : 0;
  const PromptButton button =
      promptButton(program, place.line, place.column, colour, text, false, keyCode);
  for (int entry = place.first; entry <= place.last; ++entry) {
    program.commands.promptButtons.at(static_cast<std::size_t>(entry)) = button;
  }
}

void clearPromptButtons(Program& program, int first, int last) {
  // A rectangle whose lower left lies right of and above its upper right holds no point.
  const Gpoint nowhere{1, 1}, before{0, 0};
  const PromptButton none{key::none, {nowhere, nowhere, before, before}};
  for (int entry = first; entry <= last; ++entry) {
    program.commands.promptButtons.at(static_cast<std::size_t>(entry)) = none;
  }
}
