#include "view/projection.h"

#include <algorithm>

namespace {

enum class Mode { parallel, central, stereo };

// The factors of one projection call, formed once: s = viewScale, a = pictureShape,
// D = eyeDistance, e = eyeOffset.
struct Camera {
  Mode mode;
  double s, sa, sD, sDa, D, e;
};

Camera cameraOf(const ViewState& view, Mode mode) {
  const double s = view.viewScale, a = view.pictureShape, D = view.eyeDistance;
  return {mode, s, s * a, s * D, s * D * a, D, view.eyeOffset};
}

void project(Vertex& v, const Camera& c) {
  if (c.mode == Mode::parallel) {
    v.sx = c.s * v.x;
    v.sy = c.sa * v.y;
    return;
  }
  const double depth = std::max(c.D - v.z, minimumEyeDepth);
  v.sy = c.sDa * v.y / depth;
  if (c.mode == Mode::central) {
    v.sx = c.sD * v.x / depth;
    return;
  }
  // The two images seen from the eyes at (e, 0, D) and (-e, 0, D).
  v.sx = c.sD * (v.x - c.e) / depth + c.s * c.e;
  v.sx2 = c.sD * (v.x + c.e) / depth - c.s * c.e;
}

Mode modeOf(const ViewState& view) {
  if (view.stereoView) return Mode::stereo;
  return view.centralView ? Mode::central : Mode::parallel;
}

}  // namespace

void projectVertices(std::vector<Vertex>& vertices, const ViewState& view) {
  const Camera camera = cameraOf(view, modeOf(view));
  for (Vertex& v : vertices) project(v, camera);
}

void projectPoint(Vertex& vertex, const ViewState& view) {
  const Mode mode = modeOf(view) == Mode::parallel ? Mode::parallel : Mode::central;
  project(vertex, cameraOf(view, mode));
}

double perspectiveWeight(const Vertex& vertex, const ViewState& view) {
  if (modeOf(view) == Mode::parallel) return 1;
  return std::max(view.eyeDistance - vertex.z, minimumEyeDepth);
}
