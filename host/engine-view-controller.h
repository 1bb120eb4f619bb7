#pragma once

#include "embedding/messenger-hub.h"
#include "embedding/plugin-registry.h"

#include <QLibrary>
#include <QObject>
#include <QPointer>
#include <QQuickView>
#include <QString>

#include <map>
#include <memory>

class QWidget;

/// The toolkit view that the App renders into, the messenger it speaks through, the registry where native
/// services install their channels, and the loader of libApp. The view is a window of its own, shown in
/// the main window through a container widget: it draws straight to the screen, where a view widget would
/// draw into a texture of its own that the window then composes with its other widgets on every frame.
class EngineViewController : public QObject, public movara::embedding::PluginRegistry {
    Q_OBJECT
public:
    explicit EngineViewController(QObject *parent = nullptr);
    ~EngineViewController() override;

    QQuickView *view() const { return m_view.data(); }
    /// The widget that holds the view in the main window; it owns the view.
    QWidget *container() const { return m_container; }
    movara::embedding::MessengerHub &messengerHub() { return m_hub; }

    movara::embedding::PluginRegistrar &registrarForPlugin(const std::string &key) override;

    /// Loads the App library and runs its entry with this view and the App's end of the messenger. Returns
    /// an error text, empty on success.
    QString runApp(const QString &libraryPath);

    /// The name of the entry that libApp exports.
    static constexpr const char *kAppEntrySymbol = "movaraAppMain";

private:
    class Registrar;

    movara::embedding::MessengerHub m_hub;
    // The container owns the view, and the window that shows the container owns that; the controller still
    // ends the view first (see the destructor).
    QPointer<QQuickView> m_view;
    QWidget *m_container = nullptr;
    std::map<std::string, std::unique_ptr<Registrar>> m_registrars;
    QLibrary m_appLibrary;
};
