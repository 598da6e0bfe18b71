// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An auto-sized, transparent label that keeps the edge its alignment names.

#include <unordered_map>

#include <QLabel>
#include <QStaticText>

#include "platform/platform.h"

namespace platform::qt {

class label_widget final : public QLabel, public platform::label {
public:
    label_widget(QWidget* parent, const label_layout& design);
    void set_caption(std::string_view text) override;
    std::string caption() const override { return caption_; }

protected:
    // Draws a fixed-pitch text from characters shaped once (see the .cpp).
    void paintEvent(QPaintEvent* event) override;

private:
    QSize fit() const;
    qreal text_left(qreal text_width) const;
    void place();

    label_layout design_;
    std::string caption_;
    bool fixed_pitch_ = false;
    std::unordered_map<char16_t, QStaticText> glyphs_;  // each character met so far
};

}  // namespace platform::qt
