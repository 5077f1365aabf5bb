// The print system as the tests' stand-in commands answer: the body of an lpstat script.
#pragma once

#include <string>

// lpstat of a print system whose default destination is the printer, enabled and
// accepting jobs: "-d" names it, "-p NAME -a NAME" gives its state.
inline std::string lpstatReady(const std::string& printer) {
  return "if [ \"$1\" = -d ]; then echo 'system default destination: " + printer +
         "'; else echo 'printer " + printer + " is idle.  enabled since Mon 01 Jan 2024'; echo '" +
         printer + " accepting requests since Mon 01 Jan 2024'; fi";
}

// lpstat of a print system whose default destination is the printer, which is disabled.
inline std::string lpstatDisabled(const std::string& printer) {
  return "if [ \"$1\" = -d ]; then echo 'system default destination: " + printer +
         "'; else echo 'printer " + printer + " disabled since Mon 01 Jan 2024 -'; echo '" +
         printer + " accepting requests since Mon 01 Jan 2024'; fi";
}
