#include "models/coaching-service.model.h"

#include "models/services/model-services.h"

#include <charconv>

namespace movara {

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
