#pragma once

#include "blocs/config-document.cache.h"

#include <string>

namespace movara::configDocuments {

/// The live read of the document of this id in the collection "Configs": its data, or none when it does
/// not exist; fails with the database's failure. Under the test harness nothing is read (none).
ConfigDocumentRead liveRead(std::string documentId);

} // namespace movara::configDocuments
