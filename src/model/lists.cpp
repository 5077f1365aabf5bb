/*
 * Copies and releases the lists of a solid. Because links between records are indices, copies that
 * append in source order need no re-linking, and copyCoordinates can later refresh the numbers
 * alone.
 */
#include "model/lists.h"

#include <algorithm>

void copySolid(Solid& target, const Solid& source, Copy copy) {
  // The target is emptied before source is read, so the two must be different solids.
  releaseSolid(target);
  target.vertices = source.vertices;
  if (copy == Copy::whole) {
    for (const Edge& edge : source.edges) {
      target.edges.push_back(Edge{edge.v1, edge.v2, EdgeKind::unclassified, edge.marked});
    }
  }
  for (const Face& face : source.faces) {
    Face plane = planeOnly(face);
    if (copy == Copy::whole) copyRing(plane.ring, face.ring);
    target.faces.push_back(std::move(plane));
  }
}

void releaseSolid(Solid& solid) {
  releaseList(solid.vertices);
  releaseList(solid.edges);
  releaseFaces(solid.faces);
}

void releaseFaces(std::vector<Face>& faces) {
  for (Face& face : faces) releaseList(face.ring);
  releaseList(faces);
}

void copyRing(std::vector<EdgeRef>& target, const std::vector<EdgeRef>& source) {
  // The source must be another vector, since insert may not take iterators into the vector it
  // grows.
  target.insert(target.end(), source.begin(), source.end());
}

void copyCoordinates(Solid& target, const Solid& source) {
  assert(source.vertices.size() == target.vertices.size());
  assert(source.faces.size() == target.faces.size());
  // With asserts compiled out, the smaller count still keeps both indices in range; surplus
  // records stay unchanged.
  const std::size_t vertexCount = std::min(source.vertices.size(), target.vertices.size());
  for (std::size_t i = 0; i < vertexCount; ++i) {
    target.vertices[i].x = source.vertices[i].x;
    target.vertices[i].y = source.vertices[i].y;
    target.vertices[i].z = source.vertices[i].z;
  }
  const std::size_t faceCount = std::min(source.faces.size(), target.faces.size());
  for (std::size_t i = 0; i < faceCount; ++i) {
    target.faces[i].a = source.faces[i].a;
    target.faces[i].b = source.faces[i].b;
    target.faces[i].c = source.faces[i].c;
    target.faces[i].d = source.faces[i].d;
  }
}
