// What this process has read from files so far, as the kernel counts it (rchar of
// /proc/self/io): a test of a reader that must stop early compares it before and after.
#pragma once

#include <cstdint>
#include <fstream>
#include <string>

inline std::uintmax_t bytesReadSoFar() {
  std::ifstream io("/proc/self/io");
  std::string field;
  std::uintmax_t value = 0;
  while (io >> field >> value) {
    if (field == "rchar:") return value;
  }
  return 0;
}
