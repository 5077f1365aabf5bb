// The names of the corner letters: the corners are counted from 1 in their order.
#pragma once

#include <string>

// The letters of corner number n, as spreadsheet columns are named: "A" for 1 to "Z" for
// 26, then "AA", "AB", ... "ZZ", then "AAA". Empty for n below 1.
std::string cornerName(int n);
