#pragma once

#include "models/content/program/program-faq-item.model.h"
#include "models/json.h"

#include <string>
#include <vector>

namespace movara {

/// One question of the FAQ section with its answer: the same form as a program's questions.
using OrganizationFaqItem = ProgramFaqItem;

/// The FAQ section of a landing page.
class OrganizationFaqs {
public:
    std::string title;
    std::vector<OrganizationFaqItem> items;

    static OrganizationFaqs fromJson(const Json &j);
    Json toJson() const;

    bool operator==(const OrganizationFaqs &) const = default;
};

} // namespace movara
