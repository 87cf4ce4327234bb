// Bonds of the reference host; each interface operation reports itself
// through the molecule first.
#include "refhost/refMolecule.h"

namespace refhost {

// Any end other than 0 gives the second atom; for example, end 1 or -1 both return second_. The
// end is also passed as the reported argument.
uint32_t refBond_c::atomIndexAt(int32_t end)
{
    return operation("atomIndexAt", end, [this, end] { return end == 0 ? first_ : second_; });
}

void refBond_c::setStereoFlag(int32_t flag)
{
    // Only stored here; no interface getter reads it back, but stereoFlagValue does.
    operation("setStereoFlag", flag, [this, flag] { stereoFlag_ = flag; });
}

void refBond_c::setDoubleStereo(int32_t code)
{
    operation("setDoubleStereo", code, [this, code] { doubleStereo_ = code; });
}

void refBond_c::setOrder(int32_t order)
{
    operation("setOrder", order, [this, order] { order_ = order; });
}

void refBond_c::setWedge(int32_t code)
{
    operation("setWedge", code, [this, code] { wedge_ = code; });
}

// The getters take no argument, so they report 0 in its place.
int32_t refBond_c::doubleStereo()
{
    return operation("doubleStereo", 0, [this] { return doubleStereo_; });
}

int32_t refBond_c::order()
{
    return operation("order", 0, [this] { return order_; });
}

int32_t refBond_c::wedge()
{
    return operation("wedge", 0, [this] { return wedge_; });
}

}  // namespace refhost
