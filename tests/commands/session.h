// The real program run headless on a turned cube, as a user's session: the trace, the
// picture area of every snapshot the script took, and the .p files it saved.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "model/solid.h"
#include "platform/framebuffer.h"
#include "program_session.h"

struct Picture {
  std::vector<Rgb> pixels;  // inside the picture frame, rows from the top
  int count(Rgb colour) const;
  friend bool operator==(const Picture&, const Picture&) = default;
};

// How many pixels of the two pictures differ.
int differingPixels(const Picture& p, const Picture& q);

inline constexpr Rgb white{255, 255, 255}, blue{0, 0, 255}, orange{255, 102, 0}, green{0, 255, 0};

struct Session {
  ProgramRun run;
  std::map<std::string, Picture> shots;      // by snapshot file name without ".png"
  std::map<std::string, std::string> files;  // the .p and .csv files the script wrote, by name

  // Texts written on prompt lines in the text colour, in order, from the first trace line
  // that holds the mark on (the blinking cursor's blank left out).
  std::vector<std::string> promptTextsFrom(const std::string& mark) const;
  // Texts written in the text colour in the entry box of the menu entry, in order.
  std::vector<std::string> entryTexts(int entry) const;
};

// The turned cube of the sessions, and the plane of its cut, as cube.p holds them.
Solid sessionCube();
Face sessionCut();

// The script line that clicks at the picture position of a model point (parallel
// projection on the default screen), with " right" for the right button.
std::string clickOnModel(const Vertex& v, const char* button = "");

// Runs the script in a directory holding the cube as cube.p (with a cut, when withCut);
// the script's snapshots and saved files are read back.
Session runSession(const std::string& script, bool withCut);
