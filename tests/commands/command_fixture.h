// The commands on the real kernel and screen: a program with the menu built, keys and
// clicks from a script, and the sample cube (with a cut) in the work slots.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "headless_program.h"

class CommandTest : public ::testing::Test {
 protected:
  // A fresh platform and program: opens the screen and builds the menu; the script says
  // whether a mouse is present.
  void start(const std::string& scriptText);
  // The sample cube turned a little, drawn, with its backups; with a cut through it when
  // withCut.
  void loadCube(bool withCut);
  // The chosen entry, as the menu leaves it before the command runs.
  void choose(int menu, int entry);

  Program& program() { return *headless_.program; }
  SolidSlots& slots() { return headless_.program->slots; }
  const Framebuffer& screen() const { return headless_.platform.screen; }

 private:
  HeadlessProgram headless_;
};

// The pixels of the picture area (right of the menu column, below the bar).
std::vector<std::uint8_t> pictureArea(const Framebuffer& screen);

// Coordinates of every vertex and plane of the solid, for exact comparison.
std::vector<double> coordinatesOf(const Solid& solid);
