#include "models/affiliate-status.model.h"

namespace movara {

AffiliateStatus AffiliateStatus::fromJson(const Json &j)
{
    AffiliateStatus status;
    status.currentRevenue = json::optInt(j, "currentRevenue");
    status.totalRevenue = json::optInt(j, "totalRevenue");
    status.affiliateShare = json::optDouble(j, "affiliateShare");
    if (const Json *months = json::optObject(j, "monthlyRevenue")) {
        std::map<std::string, Json> out;
        for (const auto &[month, figures] : months->items()) {
            if (!figures.is_object())
                throw JsonTypeError("monthlyRevenue", std::string("expected an object per month, found ")
                                                          + figures.type_name());
            out.emplace(month, json::keep(figures, "monthlyRevenue"));
        }
        status.monthlyRevenue = std::move(out);
    }
    return status;
}

Json AffiliateStatus::toJson() const
{
    Json j = Json::object();
    json::put(j, "currentRevenue", currentRevenue);
    json::put(j, "totalRevenue", totalRevenue);
    json::put(j, "affiliateShare", affiliateShare);
    if (monthlyRevenue) {
        Json months = Json::object();
        for (const auto &[month, figures] : *monthlyRevenue)
            months[month] = figures;
        j["monthlyRevenue"] = std::move(months);
    }
    return j;
}

} // namespace movara
