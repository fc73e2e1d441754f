#include "stats/log_factorial.h"

#include <cmath>

namespace MdlStats {

LogFactorials::LogFactorials(int largest) : table_(static_cast<std::size_t>(largest) + 1) {
    for (std::size_t n = 0; n < table_.size(); ++n)
        table_[n] = std::lgamma(static_cast<double>(n) + 1.0);
}

} // namespace MdlStats
