#pragma once

// How a long computation reports its progress and learns that it is no longer wanted, without
// knowing who asks: it calls the function now and then with the share of the work done (0 to 1)
// and stops, returning no result, as soon as the function answers false.

#include <functional>

namespace MdlStats {

using KeepGoing = std::function<bool(double fractionDone)>;

// For callers that want the result whatever it takes.
inline bool AlwaysKeepGoing(double /*fractionDone*/) {
    return true;
}

} // namespace MdlStats
