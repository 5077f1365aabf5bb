// Any input either fails cleanly or gives a closed solid with a plane for every face.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "model/fig_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text{reinterpret_cast<const char*>(data), size};
  for (double tolerance : {0.05, 0.01}) {
    Solid solid;
    if (!readFigText(text, solid, tolerance, nullptr)) continue;
    const auto euler = solid.vertices.size() + solid.faces.size() - solid.edges.size();
    if (euler != 2 || solid.faces.empty()) std::abort();
    for (const Face& face : solid.faces) {
      if (face.ring.size() < 2 || face.d < 0) std::abort();
    }
  }
  return 0;
}
