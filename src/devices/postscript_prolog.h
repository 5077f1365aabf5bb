// The fixed texts of the PostScript file: the prolog that defines the procedures the
// workstation's lines call, and the four hatching procedures, written on first use.
#pragma once

#include <span>
#include <string_view>

// The seventeen texts of the prolog, written one after another at open. The last ends in
// "%" without a newline, so the SetTrans line that follows it is a comment.
std::span<const std::string_view> psPrologTexts();

// Hatching by fill style index modulo 4: 0 horizontal, 1 vertical, 2 and 3 the diagonals.
char psHatchLetter(int styleIndex);
std::string_view psHatchDefinition(int styleIndex);
