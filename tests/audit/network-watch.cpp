#include "network-watch.h"

#include <arpa/inet.h>
#include <dlfcn.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

namespace {

std::atomic<bool> g_watching = false;
std::mutex g_mutex;
std::vector<std::string> g_asked;

std::string ownHostName()
{
    char name[256] = {};
    return gethostname(name, sizeof name - 1) == 0 ? std::string(name) : std::string();
}

bool isThisMachine(const char *host)
{
    if (!host || !*host)
        return true;
    const std::string name(host);
    if (name == "localhost" || name.ends_with(".localhost") || name == "localhost.localdomain" || name == ownHostName())
        return true;
    in_addr v4{};
    if (inet_pton(AF_INET, host, &v4) == 1)
        return (ntohl(v4.s_addr) >> 24) == 127 || v4.s_addr == 0;
    in6_addr v6{};
    if (inet_pton(AF_INET6, host, &v6) == 1)
        return IN6_IS_ADDR_LOOPBACK(&v6) || IN6_IS_ADDR_UNSPECIFIED(&v6);
    return false;
}

void note(const std::string &host)
{
    std::lock_guard lock(g_mutex);
    for (const std::string &asked : g_asked)
        if (asked == host)
            return;
    g_asked.push_back(host);
}

template <typename Function> Function next(const char *name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

} // namespace

// The stand-ins of the C library's functions: the executable's own definitions come first in every library's
// look-up, the App's and the decoders' included.
extern "C" int getaddrinfo(const char *node, const char *service, const struct addrinfo *hints, struct addrinfo **res)
{
    using Getaddrinfo = int (*)(const char *, const char *, const struct addrinfo *, struct addrinfo **);
    static const Getaddrinfo real = next<Getaddrinfo>("getaddrinfo");
    if (g_watching && !isThisMachine(node)) {
        note(node);
        return EAI_NONAME;
    }
    return real(node, service, hints, res);
}

extern "C" int connect(int socket, const struct sockaddr *address, socklen_t length)
{
    using Connect = int (*)(int, const struct sockaddr *, socklen_t);
    static const Connect real = next<Connect>("connect");
    if (g_watching && address && (address->sa_family == AF_INET || address->sa_family == AF_INET6)) {
        char text[INET6_ADDRSTRLEN] = {};
        const void *raw = address->sa_family == AF_INET ? static_cast<const void *>(&reinterpret_cast<const sockaddr_in *>(address)->sin_addr)
                                                        : static_cast<const void *>(&reinterpret_cast<const sockaddr_in6 *>(address)->sin6_addr);
        inet_ntop(address->sa_family, raw, text, sizeof text);
        if (!isThisMachine(text)) {
            note(text);
            errno = ENETUNREACH;
            return -1;
        }
    }
    return real(socket, address, length);
}

namespace movara::test_support {

QStringList NetworkWatch::takeOutsideHosts()
{
    std::lock_guard lock(g_mutex);
    QStringList hosts;
    for (const std::string &host : g_asked)
        hosts << QString::fromStdString(host);
    g_asked.clear();
    return hosts;
}

void NetworkWatch::start()
{
    g_watching = true;
}

} // namespace movara::test_support
