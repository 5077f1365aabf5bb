// The program in the test process on the headless script screen, as start-up leaves it
// before the title screen: the kernel open on a display that plays the script and the
// screen laid out; when asked, the menu built with the mouse present as the script says.
// A new start closes the kernel of the one before; the last is closed at the end.
#pragma once

#include <memory>
#include <string>

#include "platform/platform.h"
#include "program/program.h"
#include "shell/layout.h"

struct HeadlessOptions {
  bool withMenu = false;
  bool traced = false;  // the trace written to a temporary file
};

class HeadlessProgram {
 public:
  HeadlessProgram() = default;
  explicit HeadlessProgram(const std::string& script, HeadlessOptions options = {}) {
    start(script, options);
  }
  ~HeadlessProgram();
  HeadlessProgram(const HeadlessProgram&) = delete;
  HeadlessProgram& operator=(const HeadlessProgram&) = delete;

  // A fresh platform and program on the script. Throws when the script cannot be read or
  // the kernel knows no such screen.
  void start(const std::string& script, HeadlessOptions options = {});
  // The trace written so far.
  std::string traceText() const;

  Platform platform;                 // in place for every start
  std::unique_ptr<Program> program;  // of the last start

 private:
  void close();
  FilePtr errors_;
};
