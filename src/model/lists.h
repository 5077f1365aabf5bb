// List operations on the solid records: copying with re-linking, releasing, counting and
// lookup by 1-based position. Records refer to each other by 0-based index, so a copy that
// keeps the order keeps every link.
#pragma once

#include <cassert>
#include <vector>

#include "model/solid.h"

// What copySolid takes over: the whole solid, or its vertices and face planes alone.
enum class Copy { whole, withoutEdges };

// Empties target, then copies every vertex; a whole copy also every edge (marked taken
// over, kind left for the next drawing) and every face with its ring; without edges the
// faces keep their planes and get empty rings.
void copySolid(Solid& target, const Solid& source, Copy copy);

// Releases the three lists of the solid. Releasing twice is harmless.
void releaseSolid(Solid& solid);

// Releases each face's ring, then the faces.
void releaseFaces(std::vector<Face>& faces);

// Appends one entry per source entry, pointing at the same edges, in the same order.
void copyRing(std::vector<EdgeRef>& target, const std::vector<EdgeRef>& source);

// Copies x, y, z of each vertex and a, b, c, d of each face from source into target, two
// solids of identical structure (target first, as in copySolid).
void copyCoordinates(Solid& target, const Solid& source);

// Releases every record of a vertex, edge or ring list.
template <typename Record>
void releaseList(std::vector<Record>& list) {
  list.clear();
  list.shrink_to_fit();
}

template <typename Record>
int countList(const std::vector<Record>& list) {
  return static_cast<int>(list.size());
}

// The record at 1-based position index1; the caller passes 1 <= index1 <= count.
template <typename Record>
Record& recordAt(std::vector<Record>& list, int index1) {
  assert(index1 >= 1 && index1 <= countList(list));
  return list[static_cast<std::size_t>(index1 - 1)];
}

template <typename Record>
const Record& recordAt(const std::vector<Record>& list, int index1) {
  assert(index1 >= 1 && index1 <= countList(list));
  return list[static_cast<std::size_t>(index1 - 1)];
}

// The 1-based position of a record that belongs to the list.
template <typename Record>
int positionOf(const std::vector<Record>& list, const Record& record) {
  assert(!list.empty() && &record >= list.data() && &record < list.data() + list.size());
  return static_cast<int>(&record - list.data()) + 1;
}
