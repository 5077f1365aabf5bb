// The program on the headless script screen (vga) with the kernel and the screen open, for
// the benchmarks that run on the real kernel and screen. The script can only let time pass.
#pragma once

#include <cstdlib>
#include <memory>
#include <string>

#include "gks/gks.h"
#include "platform/platform.h"
#include "platform/script.h"
#include "platform/script_display.h"
#include "program/program.h"
#include "shell/layout.h"

class HeadlessProgram {
 public:
  explicit HeadlessProgram(const std::string& script = "") : program(platform) {
    platform.display = std::make_unique<ScriptDisplay>(parseScript(script).script);
    errors = openKernel(program);
    if (!openScreen(program, false)) std::abort();
  }
  ~HeadlessProgram() { gemergencyclosegks(); }
  HeadlessProgram(const HeadlessProgram&) = delete;
  HeadlessProgram& operator=(const HeadlessProgram&) = delete;

  Platform platform;
  Program program;
  FilePtr errors;
};
