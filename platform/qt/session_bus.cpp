// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/session_bus.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace platform::qt {

namespace {

// An address of no known kind: every connection to it fails at once.
constexpr const char* no_bus = "disabled:";

// The socket of the first unix address of a bus address list
// ("unix:path=/run/user/1000/bus,guid=..."); abstract names start with '\0'.
std::string socket_of(const std::string& addresses) {
    const std::string first = addresses.substr(0, addresses.find(';'));
    if (first.rfind("unix:", 0) != 0) return {};
    for (const char* key : {"path=", "abstract="}) {
        const std::size_t at = first.find(key);
        if (at == std::string::npos) continue;
        const std::size_t from = at + std::strlen(key);
        const std::string value = first.substr(from, first.find(',', from) - from);
        return std::strcmp(key, "path=") == 0 ? value : std::string(1, '\0') + value;
    }
    return {};
}

// Whether the bus answers the first words of its handshake in time. Any
// answer will do; only silence counts against it.
bool answers(const std::string& socket_name) {
    sockaddr_un address{};
    if (socket_name.empty() || socket_name.size() >= sizeof address.sun_path) return true;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, socket_name.data(), socket_name.size());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return true;
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + socket_name.size());
    bool answered = true;
    // A bus that refuses the connection fails at once in Qt as well.
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), length) == 0) {
        const std::string uid = std::to_string(::getuid());
        std::string greeting(1, '\0');
        greeting += "AUTH EXTERNAL ";
        for (const char c : uid) {
            char hex[3];
            std::snprintf(hex, sizeof hex, "%02x", static_cast<unsigned char>(c));
            greeting += hex;
        }
        greeting += "\r\n";
        answered = ::send(fd, greeting.data(), greeting.size(), MSG_NOSIGNAL) < 0;
        pollfd waiting{fd, POLLIN, 0};
        if (!answered) answered = ::poll(&waiting, 1, session_bus_patience_ms) != 0;
    }
    ::close(fd);
    return answered;
}

}  // namespace

void leave_out_a_silent_session_bus() {
    std::string socket_name;
    if (const char* addresses = std::getenv("DBUS_SESSION_BUS_ADDRESS"); addresses && *addresses) {
        socket_name = socket_of(addresses);
    } else {
        const char* runtime = std::getenv("XDG_RUNTIME_DIR");
        socket_name = runtime && *runtime ? std::string(runtime) + "/bus" : std::string();
        if (socket_name.empty() || ::access(socket_name.c_str(), F_OK) != 0) {
            // No bus to find: left alone, the bus library would start one
            // (dbus-launch --autolaunch) that outlives the game.
            ::setenv("DBUS_SESSION_BUS_ADDRESS", no_bus, 1);
            return;
        }
    }
    if (answers(socket_name)) return;
    std::fprintf(stderr, "zorblat: the session bus does not answer; going on without it\n");
    ::setenv("DBUS_SESSION_BUS_ADDRESS", no_bus, 1);
}

}  // namespace platform::qt
