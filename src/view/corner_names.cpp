#include "view/corner_names.h"

#include <algorithm>

std::string cornerName(int n) {
  std::string name;
  // Digits 1 to 26 without a zero: each step takes away the one the digit stands for.
  for (; n > 0; n = (n - 1) / 26) name += static_cast<char>('A' + (n - 1) % 26);
  std::reverse(name.begin(), name.end());
  return name;
}
