// A length in cm asked on the prompt area: Up and Down change it by 1 cm, digits with ","
// or "." type a new one, Backspace takes back a character; Return takes it, Esc gives
// nothing. With a mouse the buttons Mehr, Weniger, Ok and Undo.
#pragma once

#include <optional>
#include <string>
#include <string_view>

struct Program;

struct CentimetreQuestion {
  std::string_view title;  // line 1, such as "Breite in cm:"
  double value = 0;        // offered first
  double least = 0;        // Up and Down stay within least..most
  double most = 0;
  std::string_view note;  // line 3, may be empty
};

// The length the user takes (above 0; typed, it may lie outside least..most); nullopt
// after Esc. Erases the prompt area. Leaves transformation 1.
std::optional<double> askCentimetres(Program& program, const CentimetreQuestion& question);

// A length as the prompt writes it: at most one decimal, with a comma ("12", "7,3").
std::string centimetreText(double cm);
