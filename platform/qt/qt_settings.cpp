// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/qt_settings.h"

#include <QString>
#include <QVariant>

namespace platform::qt {

namespace {

QString text(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

}  // namespace

// The organisation and the program both "zorblat": the folder and the file.
qt_settings::qt_settings() : store_(QSettings::IniFormat, QSettings::UserScope, "zorblat", "zorblat") {}

std::string qt_settings::get(std::string_view name, std::string_view fallback) const {
    const QVariant value = store_.value(text(name));
    return value.isValid() ? value.toString().toStdString() : std::string(fallback);
}

bool qt_settings::set(std::string_view name, std::string_view value) {
    store_.setValue(text(name), text(value));
    store_.sync();
    return store_.status() == QSettings::NoError;
}

}  // namespace platform::qt
