// Some system libraries keep what they allocate until the process ends (SDL and the
// display drivers, the C library's locale path). While a LibraryAllocations lives, the
// leak checker of a sanitized build does not count such allocations as leaks.
#pragma once

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
using LibraryAllocations = __lsan::ScopedDisabler;
#else
struct LibraryAllocations {};
#endif
