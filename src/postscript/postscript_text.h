// The texts the PostScript workstation writes: numbers as "%f" and "%d" in the C locale,
// strings with their escapes, and the lines of its operations.
#pragma once

#include <string>
#include <string_view>

#include "gks/gks.h"

// "%f": six decimals, a point whatever the user's locale.
std::string psNumber(double value);
// "%d".
std::string psInteger(int value);

// "(text)" with "(", ")" and "\" escaped, and every byte that is not printable ASCII
// written as "\" and three octal digits.
std::string psString(std::string_view text);

// "%f %f %s\n".
std::string psPointLine(Gpoint p, std::string_view op);
// "%f %f %f %f SetTrans\n".
std::string psSetTransLine(double scaleX, double scaleY, double offsetX, double offsetY);
// The two lines that set the clipping rectangle.
std::string psClipLines(const Glimit& clip);
// "[%f %f %f] %d ColorRep\n".
std::string psColourRepLine(int index, const Gcobundl& rep);
