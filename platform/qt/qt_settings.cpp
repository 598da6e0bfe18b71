// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/qt_settings.h"

#include <cstdio>

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QVariant>

#include "platform/common/translation.h"
#include "platform/qt/settings_file_check.h"

namespace platform::qt {

namespace {

QString text(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// The folder as the environment gives it now: QSettings's own choice of
// folder is made once in a process.
QString settings_path() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/zorblat/zorblat.ini";
}

}  // namespace

qt_settings::qt_settings(std::FILE* say_to) : say_to_(say_to), file_(settings_path()) {
    const settings_file_verdict verdict = check_settings_file(file_);
    if (!verdict.usable) {
        const QString aside = file_ + ".unreadable";
        QFile::remove(aside);
        const bool moved = QFileInfo(file_).isFile() && QFile::rename(file_, aside);
        // Left where it is, it would be read again and written over with
        // what QSettings made of it: nothing is saved this run.
        untrusted_ = !moved;
        const QString line = moved ? QString(
                                         "zorblat: the settings in %1 could not be read (%2): playing with the "
                                         "defaults; the file is kept as %3")
                                         .arg(file_, verdict.why, aside)
                                   : QString(
                                         "zorblat: the settings in %1 could not be read (%2): playing with the "
                                         "defaults, without saving them")
                                         .arg(file_, verdict.why);
        std::fprintf(say_to_, "%s\n", line.toLocal8Bit().constData());
        std::fflush(say_to_);
    }
    if (!untrusted_) store_.emplace(file_, QSettings::IniFormat);
}

std::string qt_settings::get(std::string_view name, std::string_view fallback) const {
    if (!store_) return std::string(fallback);
    const QVariant value = store_->value(text(name));
    return value.isValid() ? value.toString().toStdString() : std::string(fallback);
}

bool qt_settings::set(std::string_view name, std::string_view value) {
    if (!store_ || value.size() > value_limit) return false;
    store_->setValue(text(name), text(value));
    store_->sync();
    if (store_->status() == QSettings::NoError) return true;
    // Said in play, the player's catalogue loaded: in their language; "zorblat:" stays, as every line's.
    say_once(QStringLiteral("zorblat: ") +
             QString::fromStdString(platform::translated("terminal", ZORBLAT_TEXT("terminal",
                                                                                  "the settings cannot be saved in %1: "
                                                                                  "playing on without saving them")))
                 .arg(file_));
    return false;
}

void qt_settings::say_once(const QString& line) {
    if (said_) return;
    said_ = true;
    std::fprintf(say_to_, "%s\n", line.toLocal8Bit().constData());
    std::fflush(say_to_);
}

}  // namespace platform::qt
