#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace movara {

/// How a dialog button is drawn; views name the values as `DialogButtonStyle.FilledAccent`.
namespace DialogButtonStyle {
Q_NAMESPACE
QML_ELEMENT
enum Style {
    Plain,             ///< a text button in the theme's button colour
    Emphasised,        ///< a text button labelled in the primaryText token
    Neutral,           ///< a text button labelled in the text token
    FilledDestructive, ///< a filled button on the error token
    FilledAccent,      ///< a filled button on the primaryAccent token
    SecondaryAccent,   ///< a text button labelled in the secondaryAccent token (leaving, logging out)
    Destructive,       ///< a text button labelled in the error token
};
Q_ENUM_NS(Style)
} // namespace DialogButtonStyle

/// One button of a kit dialog: its label, how it is drawn, and the value the dialog closes with.
class DialogButton {
    Q_GADGET
    QML_VALUE_TYPE(dialogButton)
    Q_PROPERTY(QString text MEMBER text)
    Q_PROPERTY(movara::DialogButtonStyle::Style style MEMBER style)
    Q_PROPERTY(QVariant result MEMBER result)
public:
    using Style = DialogButtonStyle::Style;

    QString text;
    Style style = DialogButtonStyle::Plain;
    QVariant result;

    bool operator==(const DialogButton &) const = default;
};

} // namespace movara
