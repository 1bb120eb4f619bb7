// The server function of the repetition models: the catalogue, with signed addresses of the model files.
#include "host/services/backend/backend-host.h"

#include "backend/backend-error.h"
#include "backend/catalogue/ml-rep-models.h"

namespace movara::host {

using backend::BackendError;
using backend::Json;

namespace {

/// The model files sit among the private files under this folder and are fetched through signed addresses.
constexpr const char *kMlRepModelFolder = "ml-rep-models/";
constexpr int64_t kMlRepModelUrlSeconds = 3600;

} // namespace

void BackendHost::registerMlRepFunctions(backend::FunctionRegistry &registry)
{
    // The catalogue is the same for everybody and names no user data, so any caller is answered.
    registry.add("getMlRepModelCatalog", [this](const Json &, const std::string &) {
        if (m_mlRepCatalogFails)
            throw BackendError(backend::errorCodes::unavailable, "the model catalogue cannot be reached");
        Json catalogue = Json::parse(backend::catalogue::builtInMlRepModelCatalogText());
        const auto &files = backend::catalogue::builtInMlRepModelFiles();
        Json models = Json::array();
        for (Json model : catalogue.value("models", Json::array())) {
            const std::string file = model.value("modelFile", std::string());
            model.erase("modelFile");
            const auto bytes = files.find(file);
            if (bytes == files.end())
                throw BackendError(backend::errorCodes::internal, "the model file " + file + " is missing");
            const std::string storagePath = kMlRepModelFolder + file;
            std::string stored(bytes->second);
            if (m_mlRepModelFilesCorrupt && !stored.empty())
                stored.back() = char(stored.back() ^ 0x01);
            media().putServerFile(storagePath, stored);
            model["modelUrl"] = media().signedFileUrl(storagePath, kMlRepModelUrlSeconds).at("url");
            models.push_back(std::move(model));
        }
        return Json{{"models", std::move(models)}, {"routes", catalogue.value("routes", Json::object())}};
    });
}

} // namespace movara::host
