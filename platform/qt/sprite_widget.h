// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A sprite: a picture at a float twip position, drawn at floor(twips / 15).

#include <QPixmap>
#include <QWidget>

#include "platform/platform.h"
#include "platform/qt/picture_files.h"

namespace platform::qt {

class sprite_widget final : public QWidget, public platform::sprite {
public:
    sprite_widget(QWidget* parent, picture_files& files, bool builtin_picture);
    float left() const override { return left_; }
    float top() const override { return top_; }
    void set_left(float twips) override;
    void set_top(float twips) override;
    float width() const override { return width_; }
    float height() const override { return height_; }
    void load_picture(const std::string& path) override;
    const QPixmap& picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void show_picture(const QPixmap& picture);

    picture_files& files_;
    QPixmap picture_;
    float left_ = 0;
    float top_ = 0;
    float width_ = 480;  // until a picture gives its own size
    float height_ = 480;
};

}  // namespace platform::qt
