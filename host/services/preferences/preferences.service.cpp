#include "host/services/preferences/preferences.service.h"

#include "backend/backend-error.h"
#include "host/services/service-kit/shared-plugin.h"

#include <QDebug>
#include <QDir>
#include <QStandardPaths>

#include <algorithm>
#include <cmath>

namespace movara::host {

using backend::BackendError;

namespace {

using Json = PreferencesFile::Json;

/// Whether the store takes the value: a boolean, an integer, a finite real, a text or a list of texts.
/// A hand-edited file may hold other values, which no caller could have stored and none is handed.
bool isStorable(const Json &value)
{
    if (value.is_number_unsigned())
        return value.get<uint64_t>() <= uint64_t(INT64_MAX);
    if (value.is_number_float())
        return std::isfinite(value.get<double>());
    if (value.is_array())
        return std::all_of(value.begin(), value.end(), [](const Json &element) { return element.is_string(); });
    return value.is_boolean() || value.is_number_integer() || value.is_string();
}

} // namespace

const MethodTable<PreferencesService> PreferencesService::kMethods = {
    {"getAll", &PreferencesService::getAll},
    {"set", &PreferencesService::set},
    {"remove", &PreferencesService::remove},
};

std::shared_ptr<PreferencesService> PreferencesService::create(embedding::BinaryMessenger &messenger, QString filePath)
{
    std::shared_ptr<PreferencesService> service(new PreferencesService(std::move(filePath)));
    installMethodTable(messenger, kChannel, service, service->m_worker, kMethods);
    return service;
}

PreferencesService::PreferencesService(QString filePath) : m_file(std::move(filePath))
{
    m_worker.postToWorker([this]() { m_values = m_file.load(); });
}

PreferencesService::~PreferencesService() = default;

QString PreferencesService::defaultFilePath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)).filePath("preferences.json");
}

void PreferencesService::getAll(const ServiceArgs &, const ServiceReply &reply)
{
    replyFromWorker(m_worker, weak_from_this(), reply, [this]() {
        Json all = Json::object();
        for (const auto &[key, stored] : m_values.items())
            if (isStorable(stored))
                all[key] = stored;
        return all;
    });
}

void PreferencesService::set(const ServiceArgs &args, const ServiceReply &reply)
{
    const Json value = args.value("value");
    if (!args.value("key").is_string() || value.is_null() || value.is_object() || !isStorable(value))
        throw BackendError(backend::errorCodes::invalidArgument,
                           "set takes a text key and a boolean, integer, real, text or list of texts");
    replyFromWorker(m_worker, weak_from_this(), reply, [this, key = args.text("key"), value]() {
        m_values[key] = value;
        return save();
    });
}

void PreferencesService::remove(const ServiceArgs &args, const ServiceReply &reply)
{
    const std::string key = args.text("key");
    replyFromWorker(m_worker, weak_from_this(), reply, [this, key]() {
        m_values.erase(key);
        return save();
    });
}

Json PreferencesService::save()
{
    try {
        m_file.save(m_values);
    } catch (const std::exception &e) {
        qCWarning(preferencesLog).noquote() << "Preferences were not saved:" << QString::fromStdString(e.what());
        throw BackendError(backend::errorCodes::unavailable, e.what());
    }
    return true;
}

void registerPreferencesService(embedding::PluginRegistrar &registrar)
{
    registrar.addPlugin(
        std::make_unique<SharedPlugin>(PreferencesService::create(registrar.messenger(), PreferencesService::defaultFilePath())));
}

} // namespace movara::host
