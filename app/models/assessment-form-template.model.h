#pragma once

#include "models/json.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace movara {

/// A questionnaire that a coach defines for clients or visitors.
class AssessmentFormTemplate {
public:
    std::optional<std::string> id;
    /// Internal title, not shown to the client.
    std::optional<std::string> title;
    std::optional<std::string> organizationId;
    /// User id of the author.
    std::optional<std::string> createdBy;
    /// Epoch milliseconds.
    std::optional<int64_t> createdAt;
    std::optional<int64_t> updatedAt;
    /// The question items in order, each an object in the form editor's keys.
    std::optional<std::vector<Json>> form;

    static AssessmentFormTemplate fromJson(const Json &j);
    Json toJson() const;

    /// A blank template of the signed-in user in the selected organisation.
    static AssessmentFormTemplate empty();

    bool operator==(const AssessmentFormTemplate &) const = default;
};

} // namespace movara
