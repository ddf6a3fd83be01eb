#pragma once

#include <stdexcept>

namespace syndar {

/// What the library throws for a request that it refuses, and for server data that contradicts what it holds.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A listener's refusal of an argument list that does not fit it.
class ArgumentError final : public Error {
public:
    using Error::Error;
};

/// A number outside the range that an operation accepts.
class RangeError final : public Error {
public:
    using Error::Error;
};

}  // namespace syndar
