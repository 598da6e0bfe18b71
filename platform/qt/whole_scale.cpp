// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/whole_scale.h"

#include <charconv>
#include <cmath>

#include <QGuiApplication>

namespace platform::qt {

// Rounds scale factors before Qt reads them. This function walks the list entry by entry, rounds
// the number after an optional '=', and copies names and separators through, so their order
// survives. round_scale_to_whole_pixels() sets the policy for the factors Qt works out itself,
// then has round_scale_variables() rewrite the environment; both do nothing once the policy
// variable exists, even with an empty value.
std::string whole_screen_factors(const std::string& factors) {
    std::string out;
    std::size_t start = 0;
    while (start <= factors.size()) {
        std::size_t end = factors.find_first_of(";,", start);
        if (end == std::string::npos) end = factors.size();
        const std::string entry = factors.substr(start, end - start);
        const std::size_t equals = entry.find('=');
        const std::size_t value_at = equals == std::string::npos ? 0 : equals + 1;
        double value = 0;
        const char* first = entry.data() + value_at;
        const char* last = entry.data() + entry.size();
        const auto [stop, error] = std::from_chars(first, last, value);
        // The number must fill the rest of the entry: "1.5x" is kept as it stands. 0.4 rounds to 0
        // and is raised to 1.
        if (error == std::errc{} && stop == last && std::isfinite(value) && value > 0) {
            out += entry.substr(0, value_at) + std::to_string(std::max(1L, std::lround(value)));
        } else {
            out += entry;
        }
        if (end == factors.size()) break;
        out += factors[end];
        start = end + 1;
    }
    return out;
}

void round_scale_variables() {
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR_ROUNDING_POLICY")) return;
    // Qt takes these factors as given, whatever the policy.
    for (const char* name : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS"}) {
        const QByteArray factors = qgetenv(name);
        if (!factors.isEmpty()) qputenv(name, whole_screen_factors(factors.toStdString()).c_str());
    }
}

void round_scale_to_whole_pixels() {
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR_ROUNDING_POLICY")) return;
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
    round_scale_variables();
}

}  // namespace platform::qt
