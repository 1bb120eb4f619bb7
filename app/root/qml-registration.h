#pragma once

class QQmlEngine;

namespace movara {

/// Readies the App's QML modules without registering them: each registers its types when a view first
/// imports it, so that a page family costs nothing until one of its pages opens. Acts once per process.
void prepareQmlModules();

/// Readies the modules and registers every one of them now, for code that reaches their types from C++
/// before a view imports them (tests of items and attached properties); acts once per process.
void registerQmlTypes();

/// Lets an engine find the App's modules, which live in resources under /qt/qml.
void configureEngine(QQmlEngine &engine);

} // namespace movara
