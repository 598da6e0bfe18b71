// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/bests_window.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace platform::qt {

namespace {

// Lists the rows it is given in a table and lets the player play a row's recording or clear them
// all. Table row r stands for rows_[r]: show_rows fills the table in that order, nothing sorts it,
// and watch relies on this to get from the selected line to its recording. Clearing goes through
// the clear_ callback, whose result replaces rows_ before the table is filled again.
QString shown_time(const QString& won) {
    const QDateTime t = QDateTime::fromString(won, Qt::ISODate);
    // A time ending in Z is read as UTC, so 2024-05-01T22:30:00Z shows as 2024-05-02 00:30 where
    // the clock is two hours ahead. Text that does not parse is shown as it stands.
    return t.isValid() ? t.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")) : won;
}

}  // namespace

// The signals are connected before show_rows runs, because its first selectRow(0) enables Watch
// only through the itemSelectionChanged handler. clear must hold a callable, as ask_to_clear calls
// it without a test.
bests_window::bests_window(QWidget* parent, std::vector<bests_row> rows, std::function<std::vector<bests_row>()> clear)
    : QDialog(parent), rows_(std::move(rows)), clear_(std::move(clear)) {
    setWindowTitle(QStringLiteral("Bests"));
    auto* layout = new QVBoxLayout(this);
    auto* note = new QLabel(
        QStringLiteral("Each best counts while its recording, played again from the start, wins in as many beats."),
        this);
    note->setWordWrap(true);
    layout->addWidget(note);
    table_ = new QTableWidget(this);
    table_->setColumnCount(6);
    table_->setHorizontalHeaderLabels({QStringLiteral("Hit points"), QStringLiteral("Best at"), QStringLiteral("Beats"),
                                       QStringLiteral("Kept"), QStringLiteral("Won"), QStringLiteral("Proved")});
    // Whole rows are selected because watch asks for selectedRows, which leaves out a row with
    // only some of its cells selected.
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->setAccessibleName(QStringLiteral("Bests"));
    layout->addWidget(table_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    watch_ = buttons->addButton(QStringLiteral("&Watch"), QDialogButtonBox::ActionRole);
    clear_button_ = buttons->addButton(QStringLiteral("C&lear…"), QDialogButtonBox::DestructiveRole);
    // Close has the reject role, so it arrives here as rejected and not as a click of its own.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(watch_, &QPushButton::clicked, this, [this] { watch(); });
    connect(clear_button_, &QPushButton::clicked, this, [this] { ask_to_clear(); });
    connect(table_, &QTableWidget::itemSelectionChanged, this,
            [this] { watch_->setEnabled(!table_->selectedItems().isEmpty()); });
    connect(table_, &QTableWidget::cellDoubleClicked, this, [this] { watch(); });
    layout->addWidget(buttons);
    show_rows();
    resize(560, 260);
}

void bests_window::show_rows() {
    table_->setRowCount(static_cast<int>(rows_.size()));
    for (int r = 0; r < static_cast<int>(rows_.size()); ++r) {
        const bests_row& row = rows_[static_cast<std::size_t>(r)];
        const QString cells[] = {QString::number(row.hit_points),
                                 row.best_at,
                                 QString::number(row.beats),
                                 QString::number(row.kept),
                                 shown_time(row.won),
                                 row.proved ? QStringLiteral("yes") : QStringLiteral("not proved")};
        // The table owns its items and setItem deletes the one it replaces, so filling again after
        // a clear leaks nothing. The 6 must match the column count and the number of cells above.
        for (int c = 0; c < 6; ++c) table_->setItem(r, c, new QTableWidgetItem(cells[c]));
    }
    if (rows_.empty()) table_->clearSelection();
    watch_->setEnabled(false);
    clear_button_->setEnabled(!rows_.empty());
    if (!rows_.empty()) table_->selectRow(0);
}

// The path is an argument of its own, so one with spaces needs no quoting.
QStringList bests_window::watch_arguments(const bests_row& row) { return {QStringLiteral("--play"), row.recording}; }

void bests_window::watch() {
    const auto selected = table_->selectionModel()->selectedRows();
    // A double click comes here too, without passing the button's enabled state, so the selection
    // is tested again.
    if (selected.isEmpty()) return;
    const bests_row& row = rows_[static_cast<std::size_t>(selected.first().row())];
    // Detached, so the playing program outlives this dialog and the game, and the window does not
    // wait for it.
    QProcess::startDetached(QCoreApplication::applicationFilePath(), watch_arguments(row));
}

void bests_window::ask_to_clear() {
    // No is the default button, so a stray Enter keeps the bests.
    const auto answer = QMessageBox::question(this, QStringLiteral("Clear the bests"),
                                              QStringLiteral("Clear every best and its recording?"),
                                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer != QMessageBox::Yes) return;
    // What comes back are the rows still there: an empty result means all went, and anything left
    // is shown again before the warning opens over it.
    rows_ = clear_();
    show_rows();
    if (!rows_.empty()) {
        QMessageBox::warning(this, QStringLiteral("Clear the bests"),
                             QStringLiteral("Some bests could not be removed."));
    }
}

}  // namespace platform::qt
