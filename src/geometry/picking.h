// The computing half of point picking: where a picture position falls on the drawn
// solid (corner, edge, inside a face), snapping to corners, edges and division points,
// and the 3-D point on a face under a picture position.
//
// Positions are picture coordinates (window of the picture area, -1 to 1). The tolerance
// is the system's snap tolerance; each test applies its fixed multiple of it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "geometry/plane.h"
#include "model/solid.h"

// What a position hits of one face.
enum class Hit { outside, inside, corner, edge, outlineCorner, outlineEdge };

// Which edges and corners of a solid lie on its drawn outline: an edge whose two faces
// look different ways, or with a face seen edge-on; a corner with such an edge.
struct Outline {
  std::vector<bool> edges;
  std::vector<bool> vertices;
};

// front[f] tells whether face f is seen from the front.
Outline findOutline(const Solid& solid, const std::vector<bool>& front, double tolerance);

// The result of a hit test: what was hit, the position (snapped onto the corner or edge),
// the corner or edge that was hit (index, or -1), and for a division point of the edge
// the fraction at which it divides the edge in space (0 for none).
struct FaceHit {
  Hit code = Hit::outside;
  Vec2 position;
  int vertex = -1;
  int edge = -1;
  double division = 0;
};

// An edge as drawn: the picture positions of its ends and their perspective weights, 1 in
// parallel projection and the end's depth before the eye in central projection, so that
// a point dividing the edge in space can be found in the picture.
struct DrawnEdge {
  Vec2 a, b;
  double weightA = 1, weightB = 1;
};

// The picture position of the point that divides the edge in space at the fraction f.
Vec2 divisionPicture(const DrawnEdge& edge, double f);

// Moves position onto the division point nearest to it on the edge: for each digit k of
// digits in order, the first fraction i/(k + 1) whose picture lies within tolerance of
// the position along the edge. Returns that fraction, or 0 (position unchanged) when
// none is near.
double snapToDivision(const DrawnEdge& edge, std::string_view digits, Vec2& position,
                      double tolerance);

// The edge hit test from a to b: outside, edge (an inner edge) or outlineEdge. On a hit the
// position moves onto the edge (its perpendicular foot), and on an outline edge to a
// division point of digits (empty: none active).
Hit edgeHit(Vec2 a, Vec2 b, bool onOutline, std::string_view digits, Vec2& position,
            double tolerance);

// What the position hits of the face's projected polygon (sx, sy of the solid's
// vertices). A corner of the face within tolerance wins over its edges: the nearest such
// corner is hit. Otherwise the walk of the ring snaps onto an edge within half the
// tolerance. A ring that does not close hits nothing (outside).
FaceHit classifyFace(const Face& face, const Solid& solid, const Outline& outline, Vec2 position,
                     double tolerance);

// The camera values that turn a picture position back into a point. In central
// projection the eye stands at (eyeX, 0, eyeDistance): eyeX is 0, or one of the two eyes
// of the stereo images, each of which is drawn shifted by viewScale * eyeX.
struct PickProjection {
  double viewScale = 0.4;
  double pictureShape = 1.0;
  bool central = false;
  double eyeDistance = 16.0;
  double eyeX = 0;
};

// The point of the face's plane seen at the picture position (sx, sy set to it); none
// when the plane is seen edge-on, so that the position names no single depth.
std::optional<Vertex> pointOnFace(const Face& face, Vec2 position, const PickProjection& camera);

// Moves q so that p->q runs parallel to an edge of a face holding both points: q becomes
// the crossing of the line through p along that edge with another edge of the face.
// False when q stays.
bool alignWithFaceEdge(const Vertex& p, Vertex& q, const Solid& solid, double tolerance);

// The digits after choosing digit k (1 to 9): "k" when empty, else " k" appended unless
// k is already among them.
std::string withDivisionDigit(const std::string& digits, int k);
