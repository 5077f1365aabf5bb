// Small 3-vector arithmetic for the preparation.
#pragma once

#include <cmath>

#include "model/solid.h"

// Passes points and directions by value through plain arithmetic; positionOfVertex leaves the
// picture coordinates behind. The cross product is right-handed: (1, 0, 0) with (0, 1, 0) gives
// (0, 0, 1), and swapping the arguments reverses it.
struct Vec3 {
  double x = 0, y = 0, z = 0;
};

inline Vec3 positionOfVertex(const Vertex& v) {
  return {v.x, v.y, v.z};
}
inline Vec3 operator+(Vec3 p, Vec3 q) {
  return {p.x + q.x, p.y + q.y, p.z + q.z};
}
inline Vec3 operator-(Vec3 p, Vec3 q) {
  return {p.x - q.x, p.y - q.y, p.z - q.z};
}
inline Vec3 operator*(double s, Vec3 p) {
  return {s * p.x, s * p.y, s * p.z};
}
inline double dot(Vec3 p, Vec3 q) {
  return p.x * q.x + p.y * q.y + p.z * q.z;
}
inline Vec3 cross(Vec3 p, Vec3 q) {
  return {p.y * q.z - p.z * q.y, p.z * q.x - p.x * q.z, p.x * q.y - p.y * q.x};
}
inline double length(Vec3 p) {
  return std::sqrt(dot(p, p));
}
