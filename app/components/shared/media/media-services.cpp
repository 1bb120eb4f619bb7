#include "components/shared/media/media-services.h"

#include "sdk/document-database.h"
#include "utils/logging.h"

namespace movara {

std::shared_ptr<void> DatabaseDocumentWatcher::watch(const std::string &collection, const std::string &id, OnChange onChange)
{
    std::shared_ptr<ListenerRegistration> listener = m_database.collection(collection).doc(id).snapshots(
        [onChange](const DocumentSnapshot &snapshot) { onChange(snapshot.exists, snapshot.data); },
        [collection](const std::exception &error) {
            log().warning("Listening to a " + collection + " document failed: " + error.what());
        });
    return listener;
}

} // namespace movara
