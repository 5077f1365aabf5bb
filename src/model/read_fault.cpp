/*
 * Turns a fault into a message, and lets a failing step record its fault and return false in one
 * statement.
 */
#include "model/read_fault.h"

std::string faultText(const ReadFault& fault, std::string_view separator) {
  if (fault.line == 0) return fault.what;
  std::string text = "Zeile " + std::to_string(fault.line) + ":";
  text += separator;
  return text + fault.what;
}

bool noteFault(ReadFault* to, int line, std::string what) {
  if (to != nullptr) *to = ReadFault{line, std::move(what)};
  return false;
}
