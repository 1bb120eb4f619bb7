#include "models/coaching-service.model.h"

#include <charconv>

namespace movara {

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
