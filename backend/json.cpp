#include "backend/json.h"

#include "backend/backend-error.h"

#include <string>

namespace movara::backend {

Json parseDocumentText(std::string_view text)
{
    return Json::parse(text, [](int depth, Json::parse_event_t event, Json &) {
        const bool opens = event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
        if (opens && depth >= kMaxDocumentDepth)
            throw BackendError("internal", "stored document data is nested deeper than "
                                               + std::to_string(kMaxDocumentDepth) + " levels");
        return true;
    });
}

} // namespace movara::backend
