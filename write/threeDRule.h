#pragma once
// A molecule is 3D when some atom's z is not strictly between -2^-23 and
// +2^-23. The comparison is written so that a z that is not a number counts
// as 3D.

namespace InChI_n {

constexpr double threeDBound = 1.0 / 8388608.0;  // 2^-23 = 1.1920928955078125e-07

// The rule on one atom whose z askZ() gives: asked for the lower bound, and
// asked again for the upper bound only when the lower one does not decide,
// so that a caller who must ask the host once per comparison can.
template <class AskZ>
bool zMakesThreeD(AskZ askZ) {
    if (!(askZ() > -threeDBound)) return true;
    return !(askZ() < threeDBound);
}

// The rule on a z already at hand.
inline bool zMakesThreeD(double z) {
    return zMakesThreeD([z] { return z; });
}

}  // namespace InChI_n
