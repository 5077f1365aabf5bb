// Saved work with a cut: the split either refuses or gives two parts that are closed
// polyhedra with the new face last, and never faults.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "geometry/part_check.h"
#include "geometry/section.h"
#include "geometry/split.h"
#include "model/work_file.h"

namespace {

void expectSound(const Solid& part) {
  if (part.faces.size() < 4 || !checkPart(part)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text{reinterpret_cast<const char*>(data), size};
  constexpr double tolerance = 0.05;
  Solid solid, section;
  if (!readWorkText(text, solid, section) || section.faces.empty()) return 0;
  if (!computeSection(section, solid, tolerance)) return 0;
  const SplitParts parts = splitSolid(solid, section, tolerance);
  if (parts.result != SplitResult::done) return 0;
  expectSound(parts.behind);
  expectSound(parts.front);
  return 0;
}
