#include "models/content/program/program-faq-item.model.h"

namespace movara {

ProgramFaqItem ProgramFaqItem::fromJson(const Json &j)
{
    return ProgramFaqItem{json::reqString(j, "question"), json::reqString(j, "answer")};
}

Json ProgramFaqItem::toJson() const
{
    return Json{{"question", question}, {"answer", answer}};
}

} // namespace movara
