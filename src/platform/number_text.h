// Numbers written as printf's "%.Nf" writes them in the C locale, whatever the user's
// locale: files the program writes read the same everywhere.
#pragma once

#include <string>

std::string fixedDecimals(double value, int decimals);
