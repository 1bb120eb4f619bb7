#include "models/coaching-service.model.h"

#include "models/services/model-services.h"

#include <charconv>

namespace movara {

const json::FieldTable<CoachingService> CoachingService::kFields = {
    json::field("coachId", &CoachingService::coachId),
    json::field("name", &CoachingService::name),
    json::field("description", &CoachingService::description),
    json::field("price", &CoachingService::price),
    json::field("billingCycle", &CoachingService::billingCycle),
    json::field("category", &CoachingService::category),
    json::field("difficultyLevel", &CoachingService::difficultyLevel),
    json::field("durationWeeks", &CoachingService::durationWeeks),
    json::field("maxClients", &CoachingService::maxClients),
    json::field("durationMinutes", &CoachingService::durationMinutes),
    json::field("timesPerWeek", &CoachingService::timesPerWeek),
    json::field("features", &CoachingService::features),
    json::field("includedServices", &CoachingService::includedServices),
    json::field("isActive", &CoachingService::isActive),
    json::field("isFeatured", &CoachingService::isFeatured),
    json::field("createdAt", &CoachingService::createdAt)};

CoachingService CoachingService::fromJson(const Json &j)
{
    return json::fromFields<CoachingService>(j);
}

Json CoachingService::toJson() const
{
    return json::toFields(*this);
}

CoachingService CoachingService::create(std::string coachId, std::string description, std::string name,
                                        double price, std::string billingCycle)
{
    CoachingService s;
    s.coachId = std::move(coachId);
    s.description = std::move(description);
    s.name = std::move(name);
    s.price = price;
    s.billingCycle = std::move(billingCycle);
    s.createdAt = services::nowMs();
    return s;
}

std::string CoachingService::formattedPrice() const
{
    // to_chars ignores the process locale, which the application object sets from the environment.
    char digits[64];
    const auto end = std::to_chars(digits, digits + sizeof digits, price, std::chars_format::fixed, 2).ptr;
    return "$" + std::string(digits, end);
}

std::string CoachingService::fullPriceDisplay() const
{
    const char *label = billingCycle == "one-time" ? "One-time"
        : billingCycle == "monthly"                ? "per month"
        : billingCycle == "weekly"                 ? "per week"
        : billingCycle == "yearly"                 ? "per year"
                                                   : nullptr;
    return formattedPrice() + " " + (label ? std::string(label) : billingCycle);
}

} // namespace movara
