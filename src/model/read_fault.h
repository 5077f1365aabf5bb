// Why a file gave no solid: where reading stopped and what was wrong there.
#pragma once

#include <string>
#include <string_view>

struct ReadFault {
  int line = 0;      // the file's 1-based line; 0 for the file or the solid as a whole
  std::string what;  // a few German words (UTF-8): "Zahl erwartet", "nicht konvex bei Ecke 7"
};

// "Zeile 3:" and the words, the separator between them; the words alone without a line.
std::string faultText(const ReadFault& fault, std::string_view separator);

// Notes the fault where one is asked for; returns false, the answer of a failed step.
bool noteFault(ReadFault* to, int line, std::string what);
