/*
 * Sets up and tears down the program inside the test process. A start parses the script, closes
 * what ran before, then builds platform, Program, kernel and screen in that order, as each needs
 * the one before it.
 */
#include "headless_program.h"

#include <cstdio>
#include <stdexcept>
#include <utility>

#include "gks/gks.h"
#include "platform/script.h"
#include "platform/script_display.h"
#include "shell/menu.h"

HeadlessProgram::~HeadlessProgram() {
  close();
}

void HeadlessProgram::close() {
  // The kernel closes first, while the Program and the file openKernel returned still exist.
  if (program) gemergencyclosegks();
  program.reset();
  errors_.reset();
}

void HeadlessProgram::start(const std::string& script, HeadlessOptions options) {
  ScriptParse parsed = parseScript(script);
  if (!parsed.error.empty()) throw std::invalid_argument("script: " + parsed.error);
  const bool mouse = parsed.script.mouse;
  // A script that does not parse has thrown by now, so the earlier program stays open.
  close();
  platform = Platform{};
  platform.display = std::make_unique<ScriptDisplay>(std::move(parsed.script));
  if (options.traced) platform.trace.file.reset(std::tmpfile());
  program = std::make_unique<Program>(platform);
  errors_ = openKernel(*program);
  if (!openScreen(*program, false)) {
    throw std::runtime_error("no screen of type " + program->layout.workstationType);
  }
  if (!options.withMenu) return;
  program->prompt.mousePresent = mouse ? 1 : 0;
  buildMenu(*program);
}

std::string HeadlessProgram::traceText() const {
  std::FILE* file = platform.trace.file.get();
  std::fflush(file);
  std::rewind(file);
  std::string text;
  for (int c; (c = std::fgetc(file)) != EOF;) text += static_cast<char>(c);
  // Puts the position back at the end, where further trace output belongs.
  std::fseek(file, 0, SEEK_END);
  return text;
}
