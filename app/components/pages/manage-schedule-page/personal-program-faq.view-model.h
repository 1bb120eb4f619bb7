#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace movara {

/// The personal program's frequently asked questions: ten pairs of "question" and "answer", in the language
/// shown: a card made before the chosen language's texts arrived, or standing through a switch, follows it.
class PersonalProgramFaqViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title READ title NOTIFY textsChanged)
    Q_PROPERTY(QVariantList entries READ entries NOTIFY textsChanged)
public:
    explicit PersonalProgramFaqViewModel(QObject *parent = nullptr);

    QString title() const;
    QVariantList entries() const;

signals:
    void textsChanged();
};

} // namespace movara
