#include "backend/json.h"

#include "backend/backend-error.h"

#include <string>

namespace movara::backend {

Json parseBoundedText(std::string_view text, const std::string &code)
{
    return Json::parse(text, [&code](int depth, Json::parse_event_t event, Json &) {
        const bool opens = event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
        if (opens && depth >= kMaxDocumentDepth)
            throw BackendError(code, "JSON data is nested deeper than " + std::to_string(kMaxDocumentDepth) + " levels");
        return true;
    });
}

Json parseDocumentText(std::string_view text)
{
    return parseBoundedText(text, "internal");
}

} // namespace movara::backend
