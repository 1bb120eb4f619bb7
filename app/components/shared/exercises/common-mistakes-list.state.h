#pragma once

#include "models/content/routine-workout/exercises/exercise-workout/common-mistake.model.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace movara {

/// One card of the common-mistakes accordion, ready to lay out.
class CommonMistakeLook {
    Q_GADGET
    QML_VALUE_TYPE(commonMistakeLook)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    /// Empty: no play button.
    Q_PROPERTY(QString audio MEMBER audio CONSTANT)
    /// Empty: no frame image.
    Q_PROPERTY(QString imageStoragePath MEMBER imageStoragePath CONSTANT)
    /// Empty: no "Problem" row.
    Q_PROPERTY(QString description MEMBER description CONSTANT)
    /// Empty: no "Solution" row.
    Q_PROPERTY(QString solution MEMBER solution CONSTANT)
public:
    QString title;
    QString audio;
    QString imageStoragePath;
    QString description;
    QString solution;

    static CommonMistakeLook of(const CommonMistake &mistake);
    bool operator==(const CommonMistakeLook &) const = default;
};

/// The state of a common-mistakes accordion: the cards and which one is open (at most one). The open card
/// is kept by its position, so it stays open when the caller hands in the list again.
class CommonMistakesListState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /// The mistakes in their stored (JSON) form; entries that are not mistakes are left out.
    Q_PROPERTY(QVariantList mistakes READ mistakes WRITE setMistakes NOTIFY cardsChanged)
    /// CommonMistakeLook values in list order.
    Q_PROPERTY(QVariantList cards READ cards NOTIFY cardsChanged)
    /// -1 while every card is closed.
    Q_PROPERTY(int openIndex READ openIndex NOTIFY openIndexChanged)
public:
    using QObject::QObject;

    QVariantList mistakes() const { return m_mistakes; }
    void setMistakes(const QVariantList &mistakes);
    void setMistakes(const std::vector<CommonMistake> &mistakes);
    QVariantList cards() const;
    const std::vector<CommonMistakeLook> &looks() const { return m_cards; }
    int openIndex() const { return m_openIndex; }

    /// Opens the card at the index and closes the one open before; closes it when it is the open one.
    Q_INVOKABLE void toggle(int index);

signals:
    void cardsChanged();
    void openIndexChanged();

private:
    void showCards(const std::vector<CommonMistake> &mistakes);

    QVariantList m_mistakes;
    std::vector<CommonMistakeLook> m_cards;
    int m_openIndex = -1;
};

} // namespace movara
