// Window-to-viewport maths of the kernel and the viewport input priority list.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "gks/gks.h"

// The linear map of a window onto a viewport, axis by axis.
Gpoint windowToViewport(const Glimit& window, const Glimit& viewport, Gpoint p);
Gpoint viewportToWindow(const Glimit& window, const Glimit& viewport, Gpoint p);

// A uniform scale and an offset per axis: q = scale * p + offset.
struct UniformMap {
  double scale = 1;
  double offsetX = 0;
  double offsetY = 0;
};

// The workstation transformation: the window onto the viewport with one scale for both
// axes, so that proportions stay, the window's lower left on the viewport's lower left.
UniformMap keepProportions(const Glimit& window, const Glimit& viewport);

Glimit intersection(const Glimit& a, const Glimit& b);
bool validRectangle(const Glimit& r);
bool contains(const Glimit& outer, const Glimit& inner);
bool contains(const Glimit& r, Gpoint p);

// Viewport input priorities: transformation numbers, highest priority first.
std::vector<int> initialPriorities(int count);
// Moves tnr directly above (GHIGHER) or below (GLOWER) ref.
void setPriority(std::vector<int>& order, int tnr, int ref, Gvpri priority);
// The transformation of highest priority whose viewport holds the point.
std::optional<int> transformationAt(const std::vector<int>& order,
                                    std::span<const Glimit> viewports, Gpoint p);
