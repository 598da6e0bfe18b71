// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/whole_scale.h"

#include <charconv>
#include <cmath>

#include <QGuiApplication>

namespace platform::qt {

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

void round_scale_to_whole_pixels() {
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR_ROUNDING_POLICY")) return;
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
    // Qt takes these factors as given, whatever the policy.
    const QByteArray screens = qgetenv("QT_SCREEN_SCALE_FACTORS");
    if (!screens.isEmpty()) {
        qputenv("QT_SCREEN_SCALE_FACTORS", whole_screen_factors(screens.toStdString()).c_str());
    }
}

}  // namespace platform::qt
