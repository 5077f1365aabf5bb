// The order of names in lists the user reads: German alphabetical order, as a dictionary
// sorts (DIN 5007, variant 1).
#pragma once

#include <string>
#include <string_view>

// The sort key of a UTF-8 name: letters without regard to case, the umlauts as their base
// letters and "ß" as "ss"; other characters by their code page 437 byte.
std::string germanSortKey(std::string_view utf8Name);

// Whether name a comes before name b: by their sort keys, names with equal keys by
// their bytes, so that the order is total.
bool germanBefore(std::string_view a, std::string_view b);
