#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

namespace movara::embedding {

/// Decodes the messages that arrive on one thread (replies and events), a large one on a worker so that the
/// thread, the interface's, keeps serving its events meanwhile, and hands each decoded value over on the
/// arriving thread in the order the messages came: a message that comes after a large one waits for it.
/// A small message with nothing ahead of it is decoded and handed over at once, as before.
namespace inOrderDecoding {

/// What a decoding leaves to do on the arriving thread: settle a promise, call a listener. Never throws.
using Handover = std::function<void()>;
/// Reads the bytes into a value (on a worker when they are many) and returns its handover; catches its own
/// failures and hands those over instead.
using Decode = std::function<Handover(const uint8_t *data, size_t size)>;

/// Messages from this size on are decoded on a worker: some 64 KiB take about a millisecond to read.
inline constexpr size_t kWorkerSize = 64 * 1024;

/// Called on the thread whose event loop delivers the message; the bytes are copied when a worker reads them.
void decode(const uint8_t *data, size_t size, Decode decode);
/// The same with another threshold, for tests.
void decode(const uint8_t *data, size_t size, Decode decode, size_t workerSize);
/// For what a handed-over message still holds to be read (an answer's text into records): a small one is read
/// and handed over at once whatever waits, a large one on a worker, with the messages after it waiting for it.
void decodeHandedOver(const uint8_t *data, size_t size, Decode decode);

} // namespace inOrderDecoding

} // namespace movara::embedding
