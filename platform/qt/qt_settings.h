// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings store on the desktop: an INI file, $XDG_CONFIG_HOME/zorblat/zorblat.ini
// (~/.config when unset), through QSettings.
//
// QSettings writes the whole file anew, to a temporary file in the same
// folder that then replaces the old one, so a crash never leaves half a file.
// It reads a file it cannot parse as empty, without a word; only the next
// save finds it (QSettings::FormatError), and then keeps what it could read.

#include <QSettings>

#include "platform/platform.h"

namespace platform::qt {

class qt_settings final : public platform::settings {
public:
    qt_settings();
    std::string get(std::string_view name, std::string_view fallback) const override;
    // Saves at once; false when the file could not be written, or the one it
    // replaced could not be read.
    bool set(std::string_view name, std::string_view value) override;
    // Where the settings live.
    QString file_name() const { return store_.fileName(); }

private:
    mutable QSettings store_;
};

}  // namespace platform::qt
