// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/start_up_errors.h"

#include <climits>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <QLibraryInfo>
#include <QString>
#include <QStringList>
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

// What a message of Qt's says ran short, or null: a thread, descriptors or
// memory. Each then stops a start in one line that says so, where Qt would
// wait for ever on the thread that never ran, or blame the display.
const char* shortage_in(const QString& message) {
    if (message.contains(QLatin1String("Thread creation error"))) return "cannot start a thread";
    if (message.contains(QLatin1String("Too many open files"))) return "too many open files";
    if (message.contains(QLatin1String("Cannot allocate memory")) || message.contains(QLatin1String("Out of memory")) ||
        message.contains(QLatin1String("failed to map segment"))) {
        return "out of memory";
    }
    return nullptr;
}

[[noreturn]] void stop_short(const char* shortage, const QString& message) {
    if (words) words();
    std::fprintf(stderr, "zorblat: %s: %s\n", shortage, qPrintable(message.simplified()));
    std::fflush(stderr);
    remove_failed_start_file();
    ::_exit(1);
}

// The platform plugin Qt could not load, loaded again to learn why: a
// plugin found but not loaded (no display to blame) is mostly memory that
// ran short as the library was mapped.
std::string why_no_plugin() {
    const QString platform = QString::fromLocal8Bit(qgetenv("QT_QPA_PLATFORM")).section(QLatin1Char(':'), 0, 0);
    const QString name = platform.isEmpty() ? QStringLiteral("xcb") : platform;
    const QString path = QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms/libq") + name +
                         QStringLiteral(".so");
    if (void* plugin = ::dlopen(QFile::encodeName(path).constData(), RTLD_LAZY | RTLD_LOCAL)) {
        ::dlclose(plugin);
        return {};
    }
    const char* error = ::dlerror();
    return error ? error : "";
}

bool held_back_says(const char* text) {
    for (const QString& line : held_back) {
        if (line.contains(QLatin1String(text))) return true;
    }
    return false;
}

// The platforms Qt was asked for and has no plugin for, as its messages name
// them ("Could not find the Qt platform plugin \"NAME\" in ..."), quoted
// and with what is not printable as '?'; empty when one it has was tried.
QString missing_platforms() {
    static const QLatin1String not_found("Could not find the Qt platform plugin \"");
    QStringList names;
    for (const QString& line : held_back) {
        if (line.contains(QLatin1String("even though it was found"))) return {};
        const qsizetype at = line.indexOf(not_found);
        if (at < 0) continue;
        const qsizetype from = at + not_found.size();
        QString name = line.mid(from, line.indexOf(QLatin1Char('"'), from) - from);
        for (QChar& c : name) {
            if (!c.isPrint()) c = QLatin1Char('?');
        }
        names.append(QLatin1Char('"') + name + QLatin1Char('"'));
    }
    return names.join(QLatin1String(", "));
}

// Qt's list of the platforms it has, from its fatal message, without the
// full stop; empty if the message has none.
QString available_platforms(const QString& fatal) {
    static const QLatin1String list("Available platform plugins are: ");
    const qsizetype at = fatal.indexOf(list);
    if (at < 0) return {};
    QString names = fatal.mid(at + list.size()).simplified();
    if (names.endsWith(QLatin1Char('.'))) names.chop(1);
    return names;
}

void while_starting(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (const char* shortage = shortage_in(message)) stop_short(shortage, message);
    if (type != QtFatalMsg) {
        held_back.push_back(qFormatLogMessage(type, context, message));
        return;
    }
    if (held_back_says("Could not load the Qt platform plugin") && !held_back_says("could not connect to display")) {
        const QString why = QString::fromLocal8Bit(why_no_plugin().c_str());
        if (const char* shortage = shortage_in(why)) stop_short(shortage, why);
    }
    // A platform named (QT_QPA_PLATFORM, -platform) that Qt has no plugin
    // for: the display is not at fault.
    if (const QString missing = missing_platforms(); !missing.isEmpty()) {
        const QString available = available_platforms(message);
        std::fprintf(stderr, "zorblat: Qt has no platform plugin %s%s%s\n", qPrintable(missing),
                     available.isEmpty() ? "" : "; it has ", qPrintable(available));
        std::fflush(stderr);
        remove_failed_start_file();
        ::_exit(1);
    }
    std::fprintf(stderr, "zorblat: no X11 or Wayland display to open (%s, %s)\n", variable("DISPLAY").c_str(),
                 variable("WAYLAND_DISPLAY").c_str());
    std::fflush(stderr);
    remove_failed_start_file();
    ::_exit(1);  // not abort(): nothing went wrong inside the program
}

void once_started(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (const char* shortage = shortage_in(message)) stop_short(shortage, message);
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

void check_free_descriptors() {
    int opened[free_descriptors_needed];
    int free = 0;
    while (free < free_descriptors_needed && (opened[free] = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0) ++free;
    for (int i = 0; i < free; ++i) ::close(opened[i]);
    if (free == free_descriptors_needed) return;
    std::fprintf(stderr,
                 "zorblat: too many open files: the game needs %d free descriptors, the limit (ulimit -n) leaves %d\n",
                 free_descriptors_needed, free);
    remove_failed_start_file();
    ::_exit(1);
}

void watch_platform_start() { qt_handler = qInstallMessageHandler(while_starting); }

void platform_started(void (*last_words)()) {
    words = last_words;
    qInstallMessageHandler(once_started);
    for (const QString& line : held_back) std::fprintf(stderr, "%s\n", qPrintable(line));
    held_back.clear();
}

}  // namespace platform::qt
