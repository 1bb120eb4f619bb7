#include "host/services/preferences/preferences.service.h"

#include <QDebug>
#include <QDir>
#include <QStandardPaths>

#include <cmath>

namespace movara::host {

using embedding::EncodableList;
using embedding::EncodableMap;
using embedding::EncodableValue;
using embedding::MethodCall;
using embedding::MethodResult;

namespace {

/// The stored form of a value, or null for a value the store does not take.
PreferencesFile::Json toStored(const EncodableValue &value)
{
    using Json = PreferencesFile::Json;
    if (const bool *b = value.getIf<bool>())
        return *b;
    if (value.holds<int32_t>() || value.holds<int64_t>())
        return value.longValue();
    if (const double *d = value.getIf<double>())
        return std::isfinite(*d) ? Json(*d) : Json();
    if (const std::string *s = value.getIf<std::string>())
        return *s;
    if (const EncodableList *list = value.getIf<EncodableList>()) {
        Json texts = Json::array();
        for (const EncodableValue &element : *list) {
            const std::string *text = element.getIf<std::string>();
            if (!text)
                return Json();
            texts.push_back(*text);
        }
        return texts;
    }
    return Json();
}

/// The value a stored one is handed out as; null for one that a hand-edited file may hold but no caller
/// could have stored.
EncodableValue fromStored(const PreferencesFile::Json &stored)
{
    if (stored.is_boolean())
        return stored.get<bool>();
    if (stored.is_number_integer() && !stored.is_number_unsigned())
        return stored.get<int64_t>();
    if (stored.is_number_unsigned() && stored.get<uint64_t>() <= uint64_t(INT64_MAX))
        return int64_t(stored.get<uint64_t>());
    if (stored.is_number_float())
        return stored.get<double>();
    if (stored.is_string())
        return stored.get<std::string>();
    if (stored.is_array()) {
        EncodableList texts;
        for (const auto &element : stored) {
            if (!element.is_string())
                return {};
            texts.emplace_back(element.get<std::string>());
        }
        return texts;
    }
    return {};
}

const std::string *textArgument(const EncodableValue &arguments, const char *name)
{
    const EncodableValue *value = arguments.find(name);
    return value ? value->getIf<std::string>() : nullptr;
}

} // namespace

PreferencesService::PreferencesService(embedding::BinaryMessenger &messenger, QString filePath, QObject *parent)
    : QObject(parent), m_file(std::move(filePath)), m_channel(messenger, kChannel)
{
    m_fileWorker.setMaxThreadCount(1);
    m_fileWorker.start([this, file = m_file]() {
        Json values = file.load();
        QMetaObject::invokeMethod(
            this,
            [this, values = std::move(values)]() mutable {
                m_values = std::move(values);
                m_loaded = true;
                for (auto &call : std::exchange(m_waitingForLoad, {}))
                    call();
            },
            Qt::QueuedConnection);
    });
    m_channel.setMethodCallHandler([this](const MethodCall &call, const MethodResult &result) {
        if (m_loaded)
            handle(call, result);
        else
            m_waitingForLoad.push_back([this, call, result]() { handle(call, result); });
    });
}

PreferencesService::~PreferencesService()
{
    m_channel.setMethodCallHandler({});
    m_fileWorker.waitForDone();
}

QString PreferencesService::defaultFilePath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)).filePath("preferences.json");
}

void PreferencesService::handle(const MethodCall &call, const MethodResult &result)
{
    if (call.method == "getAll") {
        EncodableMap all;
        for (const auto &[key, stored] : m_values.items()) {
            EncodableValue value = fromStored(stored);
            if (!value.isNull())
                all.emplace(key, std::move(value));
        }
        result.success(all);
        return;
    }
    const std::string *key = textArgument(call.arguments, "key");
    if (call.method == "set") {
        const EncodableValue *value = call.arguments.find("value");
        const Json stored = value ? toStored(*value) : Json();
        if (!key || stored.is_null()) {
            result.error("bad-arguments", "set takes a text key and a boolean, integer, real, text or list of texts");
            return;
        }
        m_values[*key] = stored;
        save(result);
        return;
    }
    if (call.method == "remove") {
        if (!key) {
            result.error("bad-arguments", "remove takes a text key");
            return;
        }
        m_values.erase(*key);
        save(result);
        return;
    }
    result.notImplemented();
}

void PreferencesService::save(const MethodResult &result)
{
    // The snapshot is taken now, so the file always follows the order in which the changes arrived.
    m_fileWorker.start([this, file = m_file, snapshot = m_values, result]() {
        std::string failure;
        try {
            file.save(snapshot);
        } catch (const std::exception &e) {
            failure = e.what();
        }
        QMetaObject::invokeMethod(
            this,
            [result, failure]() {
                if (failure.empty()) {
                    result.success(true);
                } else {
                    qWarning().noquote() << "Preferences were not saved:" << QString::fromStdString(failure);
                    result.error("write-failed", failure);
                }
            },
            Qt::QueuedConnection);
    });
}

void registerPreferencesService(embedding::PluginRegistrar &registrar)
{
    registrar.addPlugin(
        std::make_unique<PreferencesService>(registrar.messenger(), PreferencesService::defaultFilePath()));
}

} // namespace movara::host
