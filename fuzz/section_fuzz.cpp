// Saved work with a cut either gives no section or a polygon whose corners, ring entries
// and sides agree, and every projection classifies it without fault.
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <utility>

#include "geometry/section.h"
#include "model/work_file.h"
#include "view/visibility.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text{reinterpret_cast<const char*>(data), size};
  constexpr double tolerance = 0.05;
  Solid solid, section;
  if (!readWorkText(text, solid, section) || section.faces.empty()) return 0;
  if (!computeSection(section, solid, tolerance)) return 0;
  const std::size_t corners = section.vertices.size();
  if (corners < 3 || section.faces.front().ring.size() != corners ||
      section.edges.size() != corners) {
    std::abort();
  }
  for (const auto& [central, stereo] :
       {std::pair{false, false}, std::pair{true, false}, std::pair{true, true}}) {
    ViewState view;
    view.centralView = central;
    view.stereoView = stereo;
    classifySolidEdges(solid, view);
    classifySectionSides(section, solid, view, tolerance);
  }
  return 0;
}
