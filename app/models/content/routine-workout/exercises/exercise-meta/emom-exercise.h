#pragma once

namespace movara {

/// An exercise whose sets start every minute on the minute, in either form; the kind is the whole information.
class EmomExercise {
public:
    virtual ~EmomExercise() = default;
};

} // namespace movara
