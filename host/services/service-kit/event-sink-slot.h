#pragma once

#include "embedding/event-channel.h"

#include <functional>
#include <memory>
#include <string>

namespace movara::host {

/// Keeps the listener of an event channel in one of the service's members while the service lives: a new
/// listener takes the place of the last, a cancel empties it, and changed runs after either.
template <typename S>
void holdEventSink(embedding::BinaryMessenger &messenger, const std::string &channel, const std::shared_ptr<S> &service,
                   std::shared_ptr<embedding::EventSink> S::*slot, void (S::*changed)() = nullptr)
{
    std::weak_ptr<S> weak = service;
    const auto keep = [weak, slot, changed](std::unique_ptr<embedding::EventSink> sink) {
        if (auto self = weak.lock()) {
            (*self).*slot = std::move(sink);
            if (changed)
                ((*self).*changed)();
        }
    };
    embedding::EventChannel(messenger, channel)
        .setStreamHandler(embedding::StreamHandler{
            [keep](const embedding::EncodableValue &, std::unique_ptr<embedding::EventSink> sink)
                -> std::optional<embedding::StreamHandler::Error> {
                keep(std::move(sink));
                return std::nullopt;
            },
            [keep](const embedding::EncodableValue &) -> std::optional<embedding::StreamHandler::Error> {
                keep(nullptr);
                return std::nullopt;
            }});
}

} // namespace movara::host
