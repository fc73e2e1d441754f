#pragma once

// What a computation gives: its result, or why there is none. An analysis's core says why by
// a kind of its own, with the arguments its message needs, and its windows write the message;
// a plain Refusal carries the message itself. Every computation reports "cannot compute" this
// one way.

#include <cassert>
#include <concepts>
#include <string>
#include <utility>
#include <variant>

namespace MdlStats {

struct Refusal {
    std::string message;
};

template <class Result, class Why = Refusal> class Outcome {
public:
    // Implicit, so that a function returns its result or its refusal as it is.
    // cppcheck-suppress noExplicitConstructor
    Outcome(Result result) : value_(std::move(result)) {} // NOLINT(google-explicit-constructor)
    // cppcheck-suppress noExplicitConstructor
    Outcome(Why why) : value_(std::move(why)) {} // NOLINT(google-explicit-constructor)

    bool hasResult() const { return std::holds_alternative<Result>(value_); }
    explicit operator bool() const { return hasResult(); }

    const Result& result() const {
        assert(hasResult());
        return std::get<Result>(value_);
    }
    const Result* operator->() const { return &result(); }
    const Result& operator*() const { return result(); }

    // Why there is no result; needs !hasResult().
    const Why& why() const {
        assert(!hasResult());
        return std::get<Why>(value_);
    }

    // The message of a plain refusal; needs !hasResult().
    const std::string& refusal() const requires std::same_as<Why, Refusal> { return why().message; }

private:
    std::variant<Result, Why> value_;
};

} // namespace MdlStats
