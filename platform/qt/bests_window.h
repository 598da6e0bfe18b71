// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Bests window: a row for each best with its hit points, what it is
// best at, its heartbeats and hit points kept, when it was won and whether
// its recording proves it; Watch plays the row's recording in a program of
// its own (zorblat --play, this program's own path, no shell between), and
// Clear… removes every best once the player says so.

#include <cstdint>
#include <functional>
#include <vector>

#include <QDialog>
#include <QString>

class QPushButton;
class QTableWidget;

namespace platform::qt {

struct bests_row {
    int hit_points = 0;
    QString best_at;  // "Fewest beats", "Most hit points kept"
    std::int64_t beats = 0;
    int kept = 0;
    QString won;  // the time of the win, UTC, as ISO 8601
    bool proved = false;
    QString recording;  // the file Watch plays
};

class bests_window final : public QDialog {
public:
    // clear removes the bests and gives the rows of those it could not.
    bests_window(QWidget* parent, std::vector<bests_row> rows, std::function<std::vector<bests_row>()> clear);

    // What Watch runs: the program and its arguments.
    static QStringList watch_arguments(const bests_row& row);

private:
    void show_rows();
    void watch();
    void ask_to_clear();

    std::vector<bests_row> rows_;
    std::function<std::vector<bests_row>()> clear_;
    QTableWidget* table_ = nullptr;
    QPushButton* watch_ = nullptr;
    QPushButton* clear_button_ = nullptr;
};

}  // namespace platform::qt
