#include "view/corner_names.h"

std::string cornerName(int n) {
  return std::string(1, static_cast<char>(64 + n));
}
