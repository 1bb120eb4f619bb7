#pragma once

#include "e2e/road-driver.h"
#include "e2e/road-steps.h"

#include "backend/json.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace movara::test_support {

/// One start of the real App over a copy of the seed: a fresh install holding the seed's data, the App's language
/// chosen, the user signed in (or nobody, for "guest") and the edition set, as that user would have left the App
/// before starting it again.
class AuditSession {
public:
    /// The seed folder that the seed command wrote; the language "en", "de" or "fr".
    AuditSession(const QString &seedFolder, const QString &user, const QString &edition, const QString &language);
    ~AuditSession();

    /// Waits for the App's first page; false with the reason when it did not come.
    bool started(std::string &failure);
    /// Opens the location as a link into the App would, then does the steps: "click:name", "click?:name" (when it
    /// shows), "click-unless:name>shown" (unless `shown` already shows), "click-in:name" (the first control inside
    /// the item of that name: a list's first row) and "wait:name";
    /// false with the reason when the location or a step failed.
    bool open(const QString &location, const QStringList &steps, std::string &failure);
    /// The router's location of this moment.
    QString location() const;

    RoadDriver &app() { return *m_app; }
    /// A path inside the session's install folder ("data/Movara/Movara/documents.sqlite", say).
    QString installPath(const QString &name) const { return m_install.filePath(name); }
    const backend::Json &manifest() const { return m_manifest; }

private:
    bool clickFirstControlIn(QQuickItem *within);

    backend::Json m_manifest;
    FreshInstall m_install;
    std::unique_ptr<RoadDriver> m_app;
};

/// The seed folder of this run: MOVARA_AUDIT_SEED.
QString auditSeedFolder();

/// What users and the shipped catalogue wrote, which pages show as written: the seed's texts (its manifest's
/// "texts") and every text of the catalogue.
QStringList contentTexts(const backend::Json &manifest);

} // namespace movara::test_support
