// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/start_up_errors.h"

#include <climits>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <unistd.h>

#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace platform::qt {

namespace {
std::vector<QString> held_back;
QtMessageHandler qt_handler = nullptr;
void (*words)() = nullptr;
// A plain array: a signal handler reads it.
char created[PATH_MAX] = {};

std::string variable(const char* name) {
    const QByteArray value = qgetenv(name);
    return value.isEmpty() ? std::string(name) + " unset" : std::string(name) + "=" + value.toStdString();
}

void while_starting(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtFatalMsg) {
        held_back.push_back(qFormatLogMessage(type, context, message));
        return;
    }
    std::fprintf(stderr, "zorblat: no X11 or Wayland display to open (%s, %s)\n", variable("DISPLAY").c_str(),
                 variable("WAYLAND_DISPLAY").c_str());
    std::fflush(stderr);
    remove_failed_start_file();
    ::_exit(1);  // not abort(): nothing went wrong inside the program
}

void once_started(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtFatalMsg && words) words();
    if (qt_handler) {
        qt_handler(type, context, message);
    } else {
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
    }
}
}  // namespace

void remove_if_start_fails(const std::string& path) {
    if (path.size() >= sizeof created) return;  // no such path opened
    std::memcpy(created, path.c_str(), path.size() + 1);
}

void start_succeeded() { created[0] = '\0'; }

void remove_failed_start_file() {
    if (created[0] != '\0') ::unlink(created);
    created[0] = '\0';
}

void watch_platform_start() { qt_handler = qInstallMessageHandler(while_starting); }

void platform_started(void (*last_words)()) {
    words = last_words;
    qInstallMessageHandler(once_started);
    for (const QString& line : held_back) std::fprintf(stderr, "%s\n", qPrintable(line));
    held_back.clear();
}

}  // namespace platform::qt
