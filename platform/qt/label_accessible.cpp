// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/label_accessible.h"

#include "platform/qt/label_widget.h"

namespace platform::qt {

namespace {

// Gives a screen reader two views of a label_widget: its spoken form as the name, its displayed
// caption through the text interface. Once installed, label_for answers null for other objects, so
// Qt goes on to its other factories. Both views are read from the label at each request, so no
// copy here can go stale.
QAccessibleInterface* label_for(const QString& /*class_name*/, QObject* object) {
    if (auto* l = dynamic_cast<label_widget*>(object)) return new label_accessible(l);
    return nullptr;
}

}  // namespace

label_accessible::label_accessible(label_widget* label)
    : QAccessibleWidget(label, QAccessible::StaticText), label_(label) {}

// Qt asks the factories installed last first: this one before Qt's own for a QLabel.
void label_accessible::install() { QAccessible::installFactory(label_for); }

QString label_accessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Name) return QString::fromStdString(label_->spoken());
    return QAccessibleWidget::text(t);
}

void* label_accessible::interface_cast(QAccessible::InterfaceType t) {
    if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
}

QList<QPair<QAccessibleInterface*, QAccessible::Relation>> label_accessible::relations(
    QAccessible::Relation match) const {
    auto related = QAccessibleWidget::relations(match);
    if ((match & QAccessible::Labelled) && label_->buddy()) {
        // The buddy may have no accessible interface; a null one must not enter the list.
        if (QAccessibleInterface* named = QAccessible::queryAccessibleInterface(label_->buddy())) {
            related.append({named, QAccessible::Labelled});
        }
    }
    return related;
}

QString label_accessible::shown() const { return label_->text(); }

QString label_accessible::text(int start, int end) const {
    const QString s = shown();
    // A negative or too large end means the caption's end: of " 512, 512", text(6, -1) gives
    // "512". An empty or reversed range gives an empty string.
    if (end < 0 || end > s.size()) end = static_cast<int>(s.size());
    if (start < 0) start = 0;
    return start < end ? s.mid(start, end - start) : QString();
}

int label_accessible::characterCount() const { return static_cast<int>(shown().size()); }

// The whole caption is one run without attributes, whatever offset is asked about.
QString label_accessible::attributes(int, int* start, int* end) const {
    *start = 0;
    *end = characterCount();
    return {};
}

}  // namespace platform::qt
