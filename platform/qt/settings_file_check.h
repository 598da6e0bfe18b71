// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether a settings file is one the game wrote, as far as its shape goes:
// text of INI lines ([section], name=value, ';' or '#' comments, blank),
// valid UTF-8 with no control characters but tabs, and no larger than any
// the game writes. The settings themselves judge their values.

#include <QByteArray>
#include <QString>

namespace platform::qt {

inline constexpr qint64 settings_file_limit = 64 * 1024;

struct settings_file_verdict {
    bool usable = true;  // missing counts as usable: the defaults
    QString why;         // when not usable
};

settings_file_verdict check_settings_file(const QString& path);
// The same for bytes already read.
settings_file_verdict check_settings_text(const QByteArray& bytes);

}  // namespace platform::qt
