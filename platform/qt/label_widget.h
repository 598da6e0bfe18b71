#pragma once
// An auto-sized, transparent label that keeps the edge its alignment names.

#include <QLabel>

#include "platform/platform.h"

namespace platform::qt {

class label_widget final : public QLabel, public platform::label {
public:
    label_widget(QWidget* parent, const label_layout& design);
    void set_caption(std::string_view text) override;
    std::string caption() const override { return caption_; }

private:
    QSize fit() const;
    void place();

    label_layout design_;
    std::string caption_;
};

}  // namespace platform::qt
