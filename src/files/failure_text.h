// What a failed system call on a file means to the user: a few German words (UTF-8) of
// our own for the common causes, the C library's message for any other.
#pragma once

#include <string>

// Why a file could not be written: errno of the failed call.
std::string writeFailureText(int error);

// Why a file could not be read: errno of the failed call.
std::string readFailureText(int error);
