#pragma once

#include "models/json.h"
#include "models/value-ptr.h"

#include <optional>
#include <string_view>
#include <vector>

namespace movara {

/// One page of a multi-page program; each kind is told apart on the wire by its "type" entry.
class ProgramPage {
public:
    virtual ~ProgramPage() = default;
    /// The page's fields, then its "type".
    virtual Json toJson() const = 0;
};

using ProgramPages = std::vector<ValuePtr<ProgramPage>>;

/// Reads the pages under key: "recurring-schedule-view" and "community" give their kinds, any other type or
/// none a section. A null list stays none; an element that is not an object fails the read.
std::optional<ProgramPages> programPagesFromJson(const Json &j, std::string_view key);
/// Writes the pages under key, only when present.
void putProgramPages(Json &j, std::string_view key, const std::optional<ProgramPages> &pages);

} // namespace movara
