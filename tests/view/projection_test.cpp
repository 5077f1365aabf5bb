/*
 * Checks the projection of model points to picture positions by formula, for parallel, central and
 * stereo views. Lists of corners go through projectVertices, which fills the second image in
 * stereo, and single points through projectPoint, which does not. The expected numbers rest on the
 * default scale 0.4 and eye distance 16 of ViewState.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "test_solids.h"
#include "view/projection.h"

namespace {

// Sets only the shape and the two view switches; scale, eye distance and eye offset keep their
// defaults.
ViewState viewOf(int central, int stereo) {
  ViewState view;
  view.pictureShape = 1.25;
  view.centralView = central;
  view.stereoView = stereo;
  return view;
}

}  // namespace

TEST(Projection, ParallelTakesTheScaleAndThePictureShape) {
  // Depth has no influence here: y = 0.5 at z = -1 gives 0.5 * 0.4 * 1.25 = 0.25.
  std::vector<Vertex> corners = {point(1, 1, 1), point(-1, 0.5, -1)};
  projectVertices(corners, viewOf(0, 0));
  EXPECT_DOUBLE_EQ(corners[0].sx, 0.4);
  EXPECT_DOUBLE_EQ(corners[0].sy, 0.4 * 1.25);
  EXPECT_DOUBLE_EQ(corners[1].sx, -0.4);
  EXPECT_DOUBLE_EQ(corners[1].sy, 0.2 * 1.25);
}

TEST(Projection, CentralEqualsParallelOnTheImagePlaneAndEnlargesNearerPoints) {
  const ViewState parallel = viewOf(0, 0), central = viewOf(1, 0);
  for (double z : {-1.0, 0.0, 1.0}) {
    SCOPED_TRACE("z = " + std::to_string(z));
    Vertex p = point(1, -0.5, z), q = point(1, -0.5, z);
    projectPoint(p, parallel);
    projectPoint(q, central);
    // At z = 1 the factor is 16 / 15, an enlargement; at z = -1 it is 16 / 17, a reduction.
    const double factor = 16 / (16 - z);  // D / (D - z)
    EXPECT_DOUBLE_EQ(q.sx, p.sx * factor);
    EXPECT_DOUBLE_EQ(q.sy, p.sy * factor);
    if (z == 0) {
      EXPECT_DOUBLE_EQ(q.sx, p.sx);
    } else if (z > 0) {
      EXPECT_GT(std::abs(q.sx), std::abs(p.sx));
    }
  }
}

TEST(Projection, StereoImagesDifferByTheParallaxOfDepth) {
  const ViewState view = viewOf(1, 1);
  const double s = 0.4, e = view.eyeOffset, D = view.eyeDistance;
  for (double z : {-1.25, 0.0, 0.5, 1.25}) {
    SCOPED_TRACE("z = " + std::to_string(z));
    std::vector<Vertex> corners = {point(0.75, 0.3, z)};
    projectVertices(corners, view);
    const Vertex& v = corners.front();
    // The distance between the images is zero on the image plane and changes sign with z, so
    // points in front of and behind it are shifted in opposite directions.
    EXPECT_NEAR(v.sx2 - v.sx, 2 * s * e * z / (D - z), 1e-15);
    EXPECT_NEAR(v.sy, s * D * 1.25 * 0.3 / (D - z), 1e-15);
    // The mean of the two images is the central image.
    EXPECT_NEAR((v.sx + v.sx2) / 2, s * D * 0.75 / (D - z), 1e-15);
  }
}

TEST(Projection, ProjectingOnePointIgnoresStereo) {
  Vertex v = point(1, 1, 1);
  // An arbitrary mark: it must survive, since projecting one point leaves sx2 untouched even in a
  // stereo view.
  v.sx2 = 7;
  projectPoint(v, viewOf(1, 1));
  EXPECT_DOUBLE_EQ(v.sx, 0.4 * 16 / 15);
  EXPECT_EQ(v.sx2, 7);
}

TEST(Projection, PointsOnOrBehindTheEyeStayFiniteOnTheirOwnSide) {
  for (int stereo : {0, 1}) {
    for (double z : {16.0, 16.005, 30.0}) {
      SCOPED_TRACE("stereo " + std::to_string(stereo) + ", z = " + std::to_string(z));
      std::vector<Vertex> corners = {point(2, -3, z)};
      projectVertices(corners, viewOf(1, stereo));
      const Vertex& v = corners.front();
      EXPECT_TRUE(std::isfinite(v.sx) && std::isfinite(v.sy) && std::isfinite(v.sx2));
      // D - z is 0, -0.005 and -14 for the three depths. The divisor is held at minimumEyeDepth,
      // so all give the same finite height and no point flips to the other side.
      EXPECT_DOUBLE_EQ(v.sy, 0.4 * 16 * 1.25 * -3 / minimumEyeDepth);
      EXPECT_GT(v.sx, 0);
    }
  }
}
