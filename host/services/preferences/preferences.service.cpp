#include "host/services/preferences/preferences.service.h"

#include "host/services/preferences/preference-watch.h"

#include "backend/backend-error.h"
#include "embedding/standard-message-codec.h"
#include "embedding/standard-method-codec.h"
#include "host/services/service-kit/shared-plugin.h"

#include <QDebug>
#include <QDir>
#include <QStandardPaths>

#include <algorithm>
#include <cmath>
#include <utility>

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
    std::weak_ptr<PreferencesService> weak = service;
    messenger.setMessageHandlerAtOnce(kChannel, [weak](const uint8_t *data, size_t size, const embedding::ReplySender &sender) {
        const auto self = weak.lock();
        if (!self)
            return;
        // The worker lives as long as the service, and runs what is queued before the service goes.
        self->m_worker.postToWorker([service = self.get(), message = std::vector<uint8_t>(data, data + size),
                                     reply = ServiceReply(sender)]() { service->receive(message, reply); });
    });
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

void PreferencesService::receive(const std::vector<uint8_t> &message, const ServiceReply &reply)
{
    // What cannot be read or run is answered as the other services answer it.
    const auto failed = [this, &reply](std::exception_ptr error) {
        answer(reply, encodeOutcome([&error]() -> Json { std::rethrow_exception(error); }));
    };
    embedding::MethodCall call;
    try {
        call = embedding::StandardMethodCodec::decodeMethodCall(message.data(), message.size());
    } catch (const embedding::MessageCodecError &e) {
        failed(std::make_exception_ptr(BackendError(backend::errorCodes::invalidArgument, e.what())));
        return;
    } catch (...) {
        failed(std::current_exception());
        return;
    }
    const auto method = kMethods.find(call.method);
    if (method == kMethods.end()) {
        answer(reply, {});
        return;
    }
    try {
        (this->*method->second)(ServiceArgs(call.arguments), reply);
    } catch (...) {
        failed(std::current_exception());
    }
}

void PreferencesService::answer(const ServiceReply &reply, std::vector<uint8_t> envelope)
{
    m_worker.postToMain([service = weak_from_this(), reply, envelope = std::move(envelope)]() {
        if (!service.lock())
            return;
        // No envelope is the answer for a method the channel does not have.
        if (envelope.empty())
            reply.notImplemented();
        else
            reply.sendEnvelope(envelope);
    });
}

void PreferencesService::getAll(const ServiceArgs &, const ServiceReply &reply)
{
    answer(reply, encodeOutcome([this]() {
        Json all = Json::object();
        for (const auto &[key, stored] : m_values.items())
            if (isStorable(stored))
                all[key] = stored;
        return all;
    }));
}

void PreferencesService::set(const ServiceArgs &args, const ServiceReply &reply)
{
    const Json value = args.value("value");
    if (!args.value("key").is_string() || value.is_null() || value.is_object() || !isStorable(value))
        throw BackendError(backend::errorCodes::invalidArgument,
                           "set takes a text key and a boolean, integer, real, text or list of texts");
    m_values[args.text("key")] = value;
    tellWatchers(args.text("key"), value.is_string() ? std::optional(value.get<std::string>()) : std::nullopt);
    changed(reply);
}

void PreferencesService::remove(const ServiceArgs &args, const ServiceReply &reply)
{
    m_values.erase(args.text("key"));
    tellWatchers(args.text("key"), std::nullopt);
    changed(reply);
}

void PreferencesService::tellWatchers(const std::string &key, std::optional<std::string> text)
{
    m_worker.postToMain([key, text = std::move(text)]() { PreferenceWatch::notify(key, text); });
}

void PreferencesService::changed(const ServiceReply &reply)
{
    // The write goes behind the calls already queued, so that it holds theirs too.
    if (m_unsaved.empty())
        m_worker.postToWorker([this]() { saveChanges(); });
    m_unsaved.push_back(reply);
}

void PreferencesService::saveChanges()
{
    const std::vector<uint8_t> envelope = encodeOutcome([this]() { return save(); });
    for (const ServiceReply &reply : std::exchange(m_unsaved, {}))
        answer(reply, envelope);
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
