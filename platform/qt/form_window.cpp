#include "platform/qt/form_window.h"

#include "platform/qt/label_widget.h"
#include "platform/qt/units.h"

namespace platform::qt {

form_window::form_window(QWidget* owner, const form_spec& spec) : QWidget(owner, Qt::Tool) {
    setWindowTitle(QString::fromStdString(spec.caption));
    setFixedSize(to_pixels(spec.width), to_pixels(spec.height));
    setFocusPolicy(Qt::NoFocus);
    for (const auto& l : spec.labels) new label_widget(this, l);
}

// Showing an open window again leaves it as it is.
void form_window::show() {
    if (isVisible()) return;
    QWidget::show();
}

}  // namespace platform::qt
