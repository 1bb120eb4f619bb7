#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace movara::backend {

/// Document data: key order kept, integers and reals kept apart.
using Json = nlohmann::ordered_json;

/// The deepest nesting of objects and arrays in stored document data; the channel codec accepts the same
/// depth, so every stored document can be sent.
inline constexpr int kMaxDocumentDepth = 256;

/// Parses JSON text without recursion. Text nested deeper than kMaxDocumentDepth fails with a BackendError
/// carrying `code` before anything that recurses (copying, writing, sending) sees it; malformed text fails
/// with the JSON library's parse error.
Json parseBoundedText(std::string_view text, const std::string &code);

/// Parses stored document text; too deep a text fails as "internal", since only a damaged store holds one.
Json parseDocumentText(std::string_view text);

/// Turns data into exactly what parsing its written text gives back, as parseDocumentText(data.dump()) would,
/// without writing and parsing it: whole numbers of at least 0 become unsigned, numbers that are not finite
/// null. A reader then never sees a document in two forms, whether it came from the store or from a write.
void toParsedForm(Json &data);

/// Appends text as a JSON string, exactly as Json(text).dump() writes it (the same escapes; text that is not
/// UTF-8 fails the same way), without making the JSON value first.
void appendJsonString(std::string &out, std::string_view text);

} // namespace movara::backend
