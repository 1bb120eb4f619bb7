#include "models/content/routine-workout/follow-along/coach-social-account.model.h"

namespace movara {

const json::FieldTable<CoachSocialAccount> CoachSocialAccount::kFields = {
    json::field("service", &CoachSocialAccount::service),
    json::field("handle", &CoachSocialAccount::handle),
    json::field("url", &CoachSocialAccount::url)};

CoachSocialAccount CoachSocialAccount::fromJson(const Json &j)
{
    return json::fromFields<CoachSocialAccount>(j);
}

Json CoachSocialAccount::toJson() const
{
    return json::toFields(*this);
}

} // namespace movara
