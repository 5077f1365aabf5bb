// Start-up, the main loop and shutdown.
#pragma once

#include <cstdio>
#include <span>
#include <string>
#include <string_view>

struct Program;

struct Options {
  bool help = false;         // print the help text and end
  bool version = false;      // print the name and version and end
  bool calibrate = false;    // /A: measure the screen, then end
  bool psRequested = false;  // /P: PostScript writing available
  bool fineSnap = false;     // /G: snapping tolerance 0.01
  std::string file;          // the file to open at start; empty when none is named
};

// Reads the command-line words (without the program name).
Options parseOptions(std::span<const std::string_view> args);

// The help text, then a line in German and one in English on the file and --version.
void printHelp(std::FILE* out);

void printVersion(std::FILE* out);

// Runs the program from the opening of the kernel to its closing; returns the exit code.
int runProgram(Program& program, const Options& options);
