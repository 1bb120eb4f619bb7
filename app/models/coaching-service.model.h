#pragma once

#include "models/json.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace movara {

/// A coaching offer that a coach composes on the services page, kept in the organisation's list of services.
class CoachingService {
public:
    std::string coachId;
    std::string name;
    std::string description;
    /// Dollars.
    double price = 0.0;
    /// "one-time", "weekly", "monthly" or "yearly".
    std::string billingCycle = "one-time";
    /// "strength", "cardio", "flexibility", "nutrition" or "general".
    std::optional<std::string> category;
    /// "beginner", "intermediate", "advanced" or "all-levels".
    std::optional<std::string> difficultyLevel;
    std::optional<int64_t> durationWeeks;
    std::optional<int64_t> maxClients;
    /// Length of one appointment.
    std::optional<int64_t> durationMinutes;
    std::optional<int64_t> timesPerWeek;
    std::vector<std::string> features;
    std::vector<std::string> includedServices;
    bool isActive = true;
    bool isFeatured = false;
    /// Epoch milliseconds.
    int64_t createdAt = 0;

    /// The keys, in written order.
    static const json::FieldTable<CoachingService> kFields;
    static CoachingService fromJson(const Json &j);
    Json toJson() const;

    /// A new active service without features; the page fills in the rest.
    static CoachingService create(std::string coachId, std::string description, std::string name, double price,
                                  std::string billingCycle = "one-time");

    /// "$" and the price with two decimals.
    std::string formattedPrice() const;
    /// The formatted price and the billing cycle's label.
    std::string fullPriceDisplay() const;

    bool operator==(const CoachingService &) const = default;
};

} // namespace movara
