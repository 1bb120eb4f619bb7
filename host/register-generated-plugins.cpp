#include "register-generated-plugins.h"

#include "host/services/auth/auth.service.h"
#include "host/services/bluetooth/bluetooth.service.h"
#include "host/services/core/core.service.h"
#include "host/services/data-connect/data-connect.service.h"
#include "host/services/documents/documents.service.h"
#include "host/services/event-log/event-log.service.h"
#include "host/services/functions/functions.service.h"
#include "host/services/notifications/local-notifications.service.h"
#include "host/services/media-processing/media-processing.service.h"
#include "host/services/pickers/file-picker.service.h"
#include "host/services/preferences/preferences.service.h"
#include "host/services/push/push-messaging.service.h"
#include "host/services/remote-config/remote-config.service.h"
#include "host/services/speech/text-to-speech.service.h"
#include "host/services/storage/storage.service.h"
#include "host/services/wake-lock/wake-lock.service.h"

// The order is part of the contract with the App: services that read others at registration time rely on
// it. A null entry marks a service whose native side this desktop build does not provide, or whose key is
// requested without registering anything (the SQLite library).
const std::array<NativeServiceRegistration, 40> kNativeServiceRegistrations{{
    {"amplitude_analytics", &movara::host::EventLogService::registerAmplitude},
    {"audio_clips", nullptr},
    {"documents", &movara::host::DocumentsService::registerWith},
    {"data_connect", &movara::host::DataConnectService::registerWith},
    {"functions", &movara::host::FunctionsService::registerWith},
    {"connectivity", nullptr},
    {"device_info", nullptr},
    {"media_processing", &movara::host::MediaProcessingService::registerWith},
    {"file_picker", &movara::host::FilePickerService::registerWith},
    {"file_dialogs", &movara::host::FileDialogsService::registerWith},
    {"generative_ai", nullptr},
    {"analytics", &movara::host::EventLogService::registerAnalytics},
    {"app_check", nullptr},
    {"auth", &movara::host::AuthService::registerWith},
    {"core", &movara::host::CoreService::registerWith},
    {"crash_reporting", &movara::host::EventLogService::registerCrashReporting},
    {"push_messaging", &movara::host::PushMessagingService::registerWith},
    {"remote_config", &movara::host::RemoteConfigService::registerWith},
    {"storage", &movara::host::StorageService::registerWith},
    {"bluetooth", &movara::host::BluetoothService::registerWith},
    {"local_notifications", &movara::host::LocalNotificationsService::registerWith},
    {"timezone", &movara::host::TimezoneService::registerWith},
    {"text_to_speech", &movara::host::TextToSpeechService::registerWith},
    {"gallery_saver", nullptr},
    {"google_sign_in", nullptr},
    {"in_app_review", nullptr},
    {"package_info", nullptr},
    {"posthog_analytics", &movara::host::EventLogService::registerSessionAnalytics},
    {"video_editing", nullptr},
    {"error_tracking", nullptr},
    {"share", nullptr},
    {"preferences", movara::host::registerPreferencesService},
    {"apple_sign_in", nullptr},
    {"sqlite_access", nullptr},
    {"sqlite_library", nullptr},
    {"url_launcher", nullptr},
    {"video_compression", nullptr},
    {"video_player", nullptr},
    {"wake_lock", &movara::host::WakeLockService::registerWith},
    {"web_view", nullptr},
}};

void RegisterGeneratedPlugins(movara::embedding::PluginRegistry &registry)
{
    for (const auto &service : kNativeServiceRegistrations) {
        auto &registrar = registry.registrarForPlugin(service.key);
        if (service.registerWith)
            service.registerWith(registrar);
    }
}
