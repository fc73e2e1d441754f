#pragma once

// log(n!) for n from 0 to a bound, each from lgamma so that equal factorials give equal
// figures whichever sum they enter.

#include <vector>

namespace MdlStats {

class LogFactorials {
public:
    explicit LogFactorials(int largest);
    double operator()(int n) const { return table_[static_cast<std::size_t>(n)]; }
    int largest() const { return static_cast<int>(table_.size()) - 1; }

private:
    std::vector<double> table_;
};

} // namespace MdlStats
