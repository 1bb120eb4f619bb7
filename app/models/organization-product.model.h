#pragma once

#include "models/json.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace movara {

/// A product or offer that an organisation sells to its clients, with its call to action.
class OrganizationProduct {
public:
    /// The document id; never part of the JSON.
    std::optional<std::string> productId;
    std::optional<std::string> name;
    std::optional<std::string> description;
    /// Label of the call-to-action button.
    std::optional<std::string> callToAction;
    /// "checkout", "contact" or "assessment".
    std::optional<std::string> ctaType;
    /// The assessment form template that the "assessment" call to action opens.
    std::optional<std::string> ctaAssessmentFormId;
    std::optional<std::string> stripePriceId;
    std::optional<std::string> organizationId;
    /// In the minor unit of the currency.
    std::optional<int64_t> price;
    /// Three-letter currency code.
    std::optional<std::string> currency;
    /// Read as an empty list when absent.
    std::optional<std::vector<std::string>> features;
    /// Read as true when absent.
    std::optional<bool> active;
    /// Epoch milliseconds.
    std::optional<int64_t> createdAt;
    std::optional<int64_t> updatedAt;

    /// The reader of a document; the caller sets productId from the document id.
    /// The keys, in written order.
    static const json::FieldTable<OrganizationProduct> kFields;
    static OrganizationProduct fromJson(const Json &j);
    Json toJson() const;

    /// A new, not yet offered product of the selected organisation. Fails when no organisation is selected.
    static OrganizationProduct create();

    bool operator==(const OrganizationProduct &) const = default;
};

} // namespace movara
