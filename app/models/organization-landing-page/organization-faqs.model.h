#pragma once

#include "models/json.h"

#include <string>
#include <vector>

namespace movara {

/// One question of the FAQ section with its answer.
class OrganizationFaqItem {
public:
    std::string question;
    std::string answer;

    static OrganizationFaqItem fromJson(const Json &j);
    Json toJson() const;

    bool operator==(const OrganizationFaqItem &) const = default;
};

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
