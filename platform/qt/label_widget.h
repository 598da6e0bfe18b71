#pragma once
// An auto-sized, transparent label that keeps the edge its alignment names.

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
    // Draws the text from its laid-out form, kept until the caption changes:
    // a QLabel shapes its text anew at every paint, and the drawing under an
    // enemy's label changes with every step of it.
    void paintEvent(QPaintEvent* event) override;

private:
    QSize fit() const;
    void place();

    label_layout design_;
    std::string caption_;
    QStaticText laid_out_;
};

}  // namespace platform::qt
