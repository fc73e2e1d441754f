#pragma once

// What an analysis hands its results window: a result, or a refusal that carries the plain
// message the window shows in its place. Every analysis reports "cannot compute" this one way.

#include <cassert>
#include <string>
#include <utility>
#include <variant>

namespace MdlStats {

struct Refusal {
    std::string message;
};

template <class Result> class Outcome {
public:
    // Implicit, so that a function returns its result or its refusal as it is.
    // cppcheck-suppress noExplicitConstructor
    Outcome(Result result) : value_(std::move(result)) {} // NOLINT(google-explicit-constructor)
    // cppcheck-suppress noExplicitConstructor
    Outcome(Refusal refusal) : value_(std::move(refusal)) {} // NOLINT(google-explicit-constructor)

    bool hasResult() const { return std::holds_alternative<Result>(value_); }
    explicit operator bool() const { return hasResult(); }

    const Result& result() const {
        assert(hasResult());
        return std::get<Result>(value_);
    }
    const Result* operator->() const { return &result(); }
    const Result& operator*() const { return result(); }

    // The message of a refusal; needs !hasResult().
    const std::string& refusal() const {
        assert(!hasResult());
        return std::get<Refusal>(value_).message;
    }

private:
    std::variant<Result, Refusal> value_;
};

} // namespace MdlStats
