#pragma once

class QQmlEngine;

namespace movara {

/// Registers every QML module of the App; safe to call more than once, registers once per process.
void registerQmlTypes();

/// Lets an engine find the App's modules, which live in resources under /qt/qml.
void configureEngine(QQmlEngine &engine);

} // namespace movara
