// The fixed texts of the PostScript file: the prolog that defines the procedures the
// workstation's lines call, and the four hatching procedures, written on first use.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

// The seventeen texts of the prolog, written one after another at open. The last ends in
// "%" without a newline, so the SetTrans line that follows it is a comment.
std::span<const std::string_view> psPrologTexts();

// Hatching by fill style index modulo 4, the slot: 0 horizontal ("H"), 1 vertical ("V"),
// 2 and 3 the diagonals ("L", "R").
std::size_t psHatchSlot(int styleIndex);
char psHatchLetter(std::size_t slot);
std::string_view psHatchDefinition(std::size_t slot);
