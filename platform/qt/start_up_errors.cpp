// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/start_up_errors.h"

#include <cstdio>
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
    ::_exit(1);  // not abort(): nothing went wrong inside the program
}
}  // namespace

void watch_platform_start() { qt_handler = qInstallMessageHandler(while_starting); }

void platform_started() {
    qInstallMessageHandler(qt_handler);
    for (const QString& line : held_back) std::fprintf(stderr, "%s\n", qPrintable(line));
    held_back.clear();
}

}  // namespace platform::qt
