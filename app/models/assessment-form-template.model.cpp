#include "models/assessment-form-template.model.h"

#include "models/services/model-services.h"
#include "models/unique-id.h"

namespace movara {

AssessmentFormTemplate AssessmentFormTemplate::fromJson(const Json &j)
{
    AssessmentFormTemplate t;
    t.id = json::optString(j, "id");
    t.title = json::optString(j, "title");
    t.organizationId = json::optString(j, "organizationId");
    t.createdBy = json::optString(j, "createdBy");
    t.createdAt = json::optInt(j, "createdAt");
    t.updatedAt = json::optInt(j, "updatedAt");
    if (const Json *form = json::optArray(j, "form")) {
        t.form.emplace();
        for (const Json &item : *form) {
            if (!item.is_object())
                throw JsonTypeError("form", std::string("expected a list of objects, found an element of ")
                                                + item.type_name());
            t.form->push_back(json::keep(item, "form"));
        }
    }
    return t;
}

Json AssessmentFormTemplate::toJson() const
{
    Json j = Json::object();
    json::put(j, "id", id);
    json::put(j, "title", title);
    json::put(j, "organizationId", organizationId);
    json::put(j, "createdBy", createdBy);
    json::put(j, "createdAt", createdAt);
    json::put(j, "updatedAt", updatedAt);
    json::put(j, "form", form);
    return j;
}

AssessmentFormTemplate AssessmentFormTemplate::empty()
{
    AssessmentFormTemplate t;
    t.id = generateUniqueId();
    t.organizationId = services::currentOrganizationId();
    t.createdBy = services::signedInUserId();
    t.createdAt = services::nowMs();
    t.updatedAt = t.createdAt;
    t.form.emplace();
    return t;
}

} // namespace movara
