/*
 * Turns an operator's rights into the monitor's permissions; override is derived from the other
 * three, so it is set last.
 */
#include "monitor/RealTimePermissions.h"

namespace kvt {

RealTimePermissions RealTimePermissions::of(const OperatorRights& rights)
{
    RealTimePermissions p;
    p.areas = rights.has(Right::ArmDisarm);
    p.bypass = rights.has(Right::OverrideBypass);
    p.outputs = rights.has(Right::OverrideOutputs);
    p.override = p.areas || p.bypass || p.outputs;
    return p;
}

} // namespace kvt
