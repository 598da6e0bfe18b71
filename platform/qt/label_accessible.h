// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A label as the accessibility bus sees it: its name is what a screen reader
// says for it ("Player at 512, 512"), made when the reader asks; its text is
// the caption the window shows (" 512, 512"), for reading the screen as it is.

#include <QAccessibleWidget>

namespace platform::qt {

class label_widget;

class label_accessible final : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit label_accessible(label_widget* label);
    // Makes every label_widget from now on answer with one of these.
    static void install();

    QString text(QAccessible::Text t) const override;
    void* interface_cast(QAccessible::InterfaceType t) override;
    // Qt's own gives a label its caption (a sibling whose buddy it is); this
    // gives a caption the label it names.
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
        QAccessible::Relation match = QAccessible::AllRelations) const override;

    // The caption as text: nothing to select, no cursor.
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int start, int end) const override;
    int characterCount() const override;
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* start, int* end) const override;

private:
    QString shown() const;
    label_widget* label_;
};

}  // namespace platform::qt
