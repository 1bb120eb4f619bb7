#include "blocs/config-documents.h"

#include "api/firestore/_base.h"

namespace movara::configDocuments {

ConfigDocumentRead liveRead(std::string documentId)
{
    return [documentId = std::move(documentId)]() -> QFuture<std::optional<Json>> {
        if (firestore::isTestHarness())
            return QtFuture::makeReadyFuture(std::optional<Json>());
        return firestore::database().collection("Configs").doc(documentId).get().then(
            [](const DocumentSnapshot &snapshot) -> std::optional<Json> {
                if (!snapshot.exists)
                    return std::nullopt;
                return snapshot.data;
            });
    };
}

} // namespace movara::configDocuments
