// The two views side by side in the picture area: the parts of a split, Form's solid and
// its section, the unfolding's solid and its net.
#pragma once

inline constexpr int leftView = 18;
inline constexpr int rightView = 19;
