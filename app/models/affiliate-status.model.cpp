#include "models/affiliate-status.model.h"

namespace movara {

const json::FieldTable<AffiliateStatus> AffiliateStatus::kFields = {
    json::field("currentRevenue", &AffiliateStatus::currentRevenue),
    json::field("totalRevenue", &AffiliateStatus::totalRevenue),
    json::field("affiliateShare", &AffiliateStatus::affiliateShare)};

AffiliateStatus AffiliateStatus::fromJson(const Json &j)
{
    AffiliateStatus status;
    json::readFields(j, status, kFields);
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
    json::writeFields(j, *this, kFields);
    if (monthlyRevenue) {
        Json months = Json::object();
        for (const auto &[month, figures] : *monthlyRevenue)
            months[month] = figures;
        j["monthlyRevenue"] = std::move(months);
    }
    return j;
}

} // namespace movara
