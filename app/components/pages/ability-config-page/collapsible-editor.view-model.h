#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace movara {

/// What every editor of a settings card shares: the open state of its header and the rebuild that its host
/// asks for after the records changed.
class CollapsibleEditorViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A base of the settings card editors.")
    Q_PROPERTY(bool expanded READ expanded NOTIFY expandedChanged)
public:
    explicit CollapsibleEditorViewModel(bool initiallyExpanded, QObject *parent = nullptr)
        : QObject(parent), m_expanded(initiallyExpanded)
    {
    }

    bool expanded() const { return m_expanded; }
    Q_INVOKABLE void toggleExpanded()
    {
        m_expanded = !m_expanded;
        emit expandedChanged();
    }
    /// The host rebuilt: the records may have changed under the view.
    void refresh() { emit changed(); }

signals:
    void changed();
    void expandedChanged();

private:
    bool m_expanded;
};

} // namespace movara
