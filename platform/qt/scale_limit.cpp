// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/scale_limit.h"

#include <cmath>
#include <cstdio>

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

namespace platform::qt {

namespace {

// A factor as Qt reads it, with Qt's own parser (spaces around it allowed,
// nan and inf numbers too); nothing when Qt would ignore it.
std::optional<double> qt_number(const QByteArray& text) {
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok) return std::nullopt;
    return value;
}

// The game rounds every usable factor to a whole number, at least 1.
double as_drawn(double factor, bool rounded) {
    if (!rounded || !std::isfinite(factor) || factor <= 0) return factor;
    return std::max(1.0, std::round(factor));
}

std::string number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

std::string too_large(double scale) {
    return "would draw the game at " + number(scale) + " times its size; the game's scale is at most " +
           std::to_string(largest_scale);
}

const std::string not_a_scale =
    "is not a scale the game can be drawn at: give a number above 0, at most " + std::to_string(largest_scale);

}  // namespace

std::optional<scale_refusal> refuse_scale(const std::string& scale_factor, const std::string& screen_factors,
                                          bool rounded) {
    double global = 1;
    if (const auto given = qt_number(QByteArray::fromStdString(scale_factor))) {
        global = as_drawn(*given, rounded);
        if (!std::isfinite(global) || global <= 0) return scale_refusal{"QT_SCALE_FACTOR", scale_factor, not_a_scale};
        if (global > largest_scale) return scale_refusal{"QT_SCALE_FACTOR", scale_factor, too_large(global)};
    }
    const QList<QByteArray> entries = QByteArray::fromStdString(screen_factors).split(';');
    for (const QByteArray& entry : entries) {
        const auto given = qt_number(entry.mid(entry.lastIndexOf('=') + 1));
        // Qt passes over a screen's factor that is not above 0.
        if (!given || !(*given > 0)) continue;
        const double screen = as_drawn(*given, rounded);
        if (!std::isfinite(screen)) return scale_refusal{"QT_SCREEN_SCALE_FACTORS", screen_factors, not_a_scale};
        if (global * screen > largest_scale) {
            const std::string with = global == 1 ? "" : "with QT_SCALE_FACTOR at " + number(global) + " ";
            return scale_refusal{"QT_SCREEN_SCALE_FACTORS", screen_factors, with + too_large(global * screen)};
        }
    }
    return std::nullopt;
}

std::optional<scale_refusal> refuse_scale_of_environment() {
    return refuse_scale(qgetenv("QT_SCALE_FACTOR").toStdString(), qgetenv("QT_SCREEN_SCALE_FACTORS").toStdString(),
                        !qEnvironmentVariableIsSet("QT_SCALE_FACTOR_ROUNDING_POLICY"));
}

}  // namespace platform::qt
