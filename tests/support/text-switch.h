#pragma once

#include "i18n/locale-settings.h"
#include "support/event-loop.h"

#include <QMetaProperty>
#include <QSignalSpy>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <vector>

namespace movara::test_support {

/// Switches the App's texts to a locale while it lives, and back to English after.
class TextsIn {
public:
    explicit TextsIn(AppLocale locale) { waitFor(LocaleSettings::instance().switchLocale(locale)); }
    ~TextsIn() { waitFor(LocaleSettings::instance().switchLocale(AppLocale::en)); }
    TextsIn(const TextsIn &) = delete;
    TextsIn &operator=(const TextsIn &) = delete;
};

/// What a switch to another locale did to the texts, lists and maps that an object shows.
struct TextSwitch {
    /// The properties whose value is another one after the switch.
    QStringList changed;
    /// Those of them whose notify signal did not come: a view bound to them kept the old language.
    QStringList silent;
};

inline TextSwitch switchTextsOf(QObject &object, AppLocale locale)
{
    struct Watched {
        QMetaProperty property;
        QVariant before;
        std::unique_ptr<QSignalSpy> told;
    };
    std::vector<Watched> watched;
    const QMetaObject *meta = object.metaObject();
    for (int i = QObject::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        const int type = property.metaType().id();
        if (type != QMetaType::QString && type != QMetaType::QStringList && type != QMetaType::QVariantList
            && type != QMetaType::QVariantMap)
            continue;
        Watched entry{property, property.read(&object), nullptr};
        if (property.hasNotifySignal())
            entry.told = std::make_unique<QSignalSpy>(&object, property.notifySignal());
        watched.push_back(std::move(entry));
    }
    TextSwitch result;
    TextsIn switched(locale);
    drainEvents();
    for (const Watched &entry : watched) {
        if (entry.property.read(&object) == entry.before)
            continue;
        result.changed << QString::fromLatin1(entry.property.name());
        if (!(entry.told && entry.told->count() > 0))
            result.silent << QString::fromLatin1(entry.property.name());
    }
    return result;
}

} // namespace movara::test_support
