#pragma once

#include "sdk/document-snapshot.h"

#include <cstddef>
#include <cstdint>

namespace movara {

/// Reads the encoded reply to a "query" call into its documents, straight from the message: the same
/// documents and the same failures as decoding the reply to JSON and reading that with
/// QuerySnapshot::fromJson, without building each document's snapshot as JSON in between. Only the
/// documents' data is read as JSON, which is what they keep.
QuerySnapshot readQueryReply(const uint8_t *data, size_t size);

} // namespace movara
