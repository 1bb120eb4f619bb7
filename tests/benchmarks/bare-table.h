#pragma once

// The plain Qt Quick side of the table benchmarks: a bare ListView drawing each row's tab-separated texts
// in fixed-width columns, with nothing of the kit, so that a figure says what the App's table adds.

namespace movara::benchmarks {

/// A component whose required `model` is a QStringListModel of tab-separated rows; its list is "listRows".
inline constexpr const char *kBareTableQml = R"(
        import QtQuick
        Item {
            required property var model
            ListView {
                objectName: "listRows"
                anchors.fill: parent
                model: parent.model
                delegate: Row {
                    required property string display
                    width: ListView.view.width
                    height: 54
                    Repeater {
                        model: display.split("\t")
                        Text { required property string modelData; width: 300; text: modelData }
                    }
                }
            }
        })";

} // namespace movara::benchmarks
