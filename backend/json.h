#pragma once

#include <nlohmann/json.hpp>

#include <string_view>

namespace movara::backend {

/// Document data: key order kept, integers and reals kept apart.
using Json = nlohmann::ordered_json;

/// The deepest nesting of objects and arrays in stored document data; the channel codec accepts the same
/// depth, so every stored document can be sent.
inline constexpr int kMaxDocumentDepth = 256;

/// Parses stored document text without recursion. Text nested deeper than kMaxDocumentDepth fails with a
/// BackendError ("internal") before anything that recurses (copying, writing, sending) sees it.
Json parseDocumentText(std::string_view text);

} // namespace movara::backend
