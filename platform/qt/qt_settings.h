// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings store on the desktop: an INI file, $XDG_CONFIG_HOME/zorblat/zorblat.ini
// (~/.config when unset), through QSettings.
//
// QSettings writes the whole file anew, to a temporary file in the same
// folder that then replaces the old one, so a crash or a full disk never
// leaves half a file. It reads a file it cannot parse as empty, without a
// word, and the next save keeps what it could read of it: so the file is
// looked at first (settings_file_check.h). One it cannot trust is said in one
// line, set aside as zorblat.ini.unreadable where it can be, and the game
// plays on its defaults. A save that fails is said once, in one line; the
// game plays on with the choice for this run.

#include <cstdio>
#include <optional>

#include <QSettings>
#include <QString>

#include "platform/platform.h"

namespace platform::qt {

class qt_settings final : public platform::settings {
public:
    // Says what went wrong on the stream given (standard error by default).
    explicit qt_settings(std::FILE* say_to = stderr);
    std::string get(std::string_view name, std::string_view fallback) const override;
    // Saves at once; false when the file could not be written, or the value
    // is longer than any setting (value_limit).
    bool set(std::string_view name, std::string_view value) override;
    // Where the settings live.
    QString file_name() const { return file_; }

    static constexpr std::size_t value_limit = 4096;

private:
    void say_once(const QString& line);

    std::FILE* say_to_;
    QString file_;
    std::optional<QSettings> store_;  // none while the file stands untrusted
    bool untrusted_ = false;          // read as empty, and saved to nowhere
    bool said_ = false;
};

}  // namespace platform::qt
