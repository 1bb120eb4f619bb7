#pragma once

// The C ABI across which host and App exchange platform messages. Bytes passed in are only borrowed for
// the length of the call: the receiving side copies what it keeps, and each side frees what it allocated.

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct MovaraResponse MovaraResponse;

/// Receives the reply to a sent message; an empty reply means that no handler took the message.
typedef void (*MovaraReplyCallback)(const uint8_t *data, size_t size, void *userData);

/// Receives a message for a channel; the handler answers once through respond() with the given response.
typedef void (*MovaraMessageCallback)(const uint8_t *data, size_t size, MovaraResponse *response, void *userData);

typedef struct MovaraMessengerApi {
    uint32_t version;
    void *context;
    /// Sends bytes to the host's handler of a channel; reply may be null when no answer is wanted.
    void (*send)(void *context, const char *channel, const uint8_t *data, size_t size, MovaraReplyCallback reply,
                 void *replyUserData);
    /// Sets the App's handler of a channel; a null handler clears it.
    void (*setHandler)(void *context, const char *channel, MovaraMessageCallback handler, void *userData);
    /// Answers a message received by an App handler; every response is answered exactly once.
    void (*respond)(void *context, MovaraResponse *response, const uint8_t *data, size_t size);
} MovaraMessengerApi;

#define MOVARA_MESSENGER_API_VERSION 1u

#ifdef __cplusplus
}
#endif
