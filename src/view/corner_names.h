// The names of the corner letters: the corners are counted from 1 in their order.
#pragma once

#include <string>

// The letters of corner number n (1 is "A").
std::string cornerName(int n);
