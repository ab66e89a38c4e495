/*
 * Takes a dying object off its class's tally, unless its constructor threw before Make set FLive.
 */
#include "InterfacedObject.h"

namespace quenby {

TInterfacedObject::~TInterfacedObject()
{
    if (FLive != nullptr) {
        --FLive->Live;
    }
}

} // namespace quenby
