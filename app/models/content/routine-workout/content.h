#pragma once

#include "models/json.h"

#include <optional>
#include <string>

namespace movara {

/// What programs, routines and workouts share so that lists can show, open and share any of them.
class Content {
public:
    virtual ~Content() = default;
    virtual const std::string &getId() const = 0;
    virtual std::string getName() const = 0;
    virtual std::optional<std::string> getDescription() const = 0;
    virtual Json toJson() const = 0;
};

} // namespace movara
