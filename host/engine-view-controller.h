#pragma once

#include "embedding/messenger-hub.h"
#include "embedding/plugin-registry.h"

#include <QLibrary>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QQuickView>
#include <QString>

#include <map>
#include <memory>

/// The toolkit view that the App renders into, the messenger it speaks through, the registry where native
/// services install their channels, and the loader of libApp. The view is the program's main window.
class EngineViewController : public QObject, public movara::embedding::PluginRegistry {
    Q_OBJECT
public:
    explicit EngineViewController(QObject *parent = nullptr);
    ~EngineViewController() override;

    QQuickView *view() const { return m_view.data(); }
    movara::embedding::MessengerHub &messengerHub() { return m_hub; }

    movara::embedding::PluginRegistrar &registrarForPlugin(const std::string &key) override;

    /// Loads the App library and runs its entry with this view, the place in it that the App's views fill
    /// (null: they are the view's root) and the App's end of the messenger. Returns an error text, empty on
    /// success.
    QString runApp(const QString &libraryPath, QQuickItem *place = nullptr);

    /// The name of the entry that libApp exports.
    static constexpr const char *kAppEntrySymbol = "movaraAppMain";

private:
    class Registrar;

    movara::embedding::MessengerHub m_hub;
    // Ended first of all (see the destructor).
    QPointer<QQuickView> m_view;
    std::map<std::string, std::unique_ptr<Registrar>> m_registrars;
    QLibrary m_appLibrary;
};
