#pragma once

#include <cstdint>

namespace movara {

/// The time source of records and calculations, so that dates and durations are tested on fixed times.
class IClock {
public:
    virtual ~IClock() = default;
    /// Now, in milliseconds since the Unix epoch.
    virtual int64_t nowMs() const = 0;
};

} // namespace movara
