#pragma once

#include <stdexcept>
#include <string>

namespace movara {

/// A page was opened from a path alone, and its route class has no way to make its argument record.
class MissingArgumentError : public std::runtime_error {
public:
    explicit MissingArgumentError(const std::string &argsClass)
        : std::runtime_error("The page needs its argument record " + argsClass + ", and none was given.")
    {
    }
};

/// A route value carried the argument record of another route class.
class WrongArgumentError : public std::runtime_error {
public:
    WrongArgumentError(const std::string &expected, const std::string &found)
        : std::runtime_error("Expected the argument record " + expected + ", found " + found + ".")
    {
    }
};

/// A default record needed a path parameter that the route value does not have.
class MissingParameterError : public std::runtime_error {
public:
    explicit MissingParameterError(const std::string &parameter)
        : std::runtime_error("The path parameter \"" + parameter + "\" is missing.")
    {
    }
};

/// A route table that breaks one of its invariants; the router refuses to start with it.
class RouteConfigError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

} // namespace movara
