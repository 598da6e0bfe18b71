// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/host_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFontMetrics>
#include <QGridLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QTimer>
#include <QWindow>

#include "platform/common/translation.h"
#include "platform/common/units.h"
#include "platform/qt/announcer.h"
#include "platform/qt/arena_sprite.h"
#include "platform/qt/box_keys.h"
#include "platform/qt/desktop_contrast.h"
#include "platform/qt/drawing_surface.h"
#include "platform/qt/exposure_watch.h"
#include "platform/qt/form_window.h"
#include "platform/qt/device_input.h"
#include "platform/qt/key_table.h"
#include "platform/qt/label_widget.h"
#include "platform/qt/menu_action.h"
#include "platform/qt/own_size_keeper.h"
#include "platform/qt/own_title_bar.h"
#include "platform/qt/window_flags.h"

namespace platform::qt {

namespace {

// The property that keeps a menu action's caption as the game gave it.
constexpr const char* game_caption = "zorblat_caption";

constexpr Qt::WindowStates forced_sizes = Qt::WindowMaximized | Qt::WindowFullScreen;

// The box's text is short and the box as narrow as it: it is made wide
// enough besides for its whole title, as the widest title bar of those
// tried shows it (Qt's own on Wayland).
void make_room_for_title(QMessageBox& box) {
    QFont title_font = box.font();
    title_font.setBold(true);
    title_font.setPixelSize(title_bar_text_px);
    const int width = QFontMetrics(title_font).horizontalAdvance(box.windowTitle()) + title_bar_room_px;
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                      grid->columnCount());
    }
}

}  // namespace

host_window::host_window(const window_layout& design)
    : QMainWindow(nullptr, close_and_minimise()),
      gate_([this] {
          if (watch_loop_) watch_loop_->quit();
          for (QWidget* w : QApplication::topLevelWidgets()) w->hide();
          if (on_end_) on_end_();
      }),
      heartbeat_(clock_, [this](clock::nanoseconds t) { heartbeat_at(t); }),
      pictures_(design.pictures) {
    setWindowTitle(QString::fromUtf8(design.caption));
    // Closing it ends the application even while Help or About is open.
    setAttribute(Qt::WA_QuitOnClose, true);
    setFocusPolicy(Qt::StrongFocus);
    surface_ = new drawing_surface(this, to_pixels(design.client_width), to_pixels(design.client_height));
    setCentralWidget(surface_);
    menuBar()->setFocusPolicy(Qt::NoFocus);
    announcer_ = new announcer(this);
    move(to_pixels(design.screen_left), to_pixels(design.screen_top));
    if (wants_own_title_bar(QGuiApplication::platformName())) use_own_title_bar();
    QObject::connect(qApp, &QGuiApplication::applicationStateChanged, this,
                     [this](Qt::ApplicationState state) { application_state(state); });
}

void host_window::use_own_title_bar() {
    if (title_bar_) return;
    // Frameless only: Qt takes a window that asks for a title for one with a frame.
    setWindowFlags(windowType() | Qt::FramelessWindowHint);
    title_bar_ = new own_title_bar(*this);
    // The menu bar and the surface keep their places relative to each other,
    // below the bar: the window's layout leaves the top margin to it.
    setContentsMargins(0, title_bar_->sizeHint().height(), 0, 0);
    title_bar_->setGeometry(0, 0, width(), title_bar_->sizeHint().height());
    for (form_window* form : forms_) form->use_own_title_bar();
}

host_window::~host_window() = default;

platform::surface& host_window::drawing() { return *surface_; }

platform::sprite& host_window::add_sprite(bool builtin_picture) {
    sprites_.push_back(std::make_unique<arena_sprite>(*surface_, pictures_, builtin_picture));
    return *sprites_.back();
}

platform::label& host_window::add_label(const label_layout& design) {
    auto* l = new label_widget(surface_, design);
    surface_->add_label(*l);
    l->show();
    return *l;
}

void host_window::add_block(float left, float top, float width, float height) {
    // Drawn by the surface: a plain black box that shows no text and takes
    // no input or focus, and costs the frame's repaint nothing to walk.
    surface_->add_block(QRect(to_pixels(left), to_pixels(top), to_pixels(width), to_pixels(height)));
}

platform::menu_item& host_window::add_menu_item(platform::menu_item* parent, const std::string& caption,
                                                const std::string& shortcut, std::function<void()> on_click) {
    const QString text = QString::fromStdString(platform::translated("menu", caption));
    QMenu* parent_menu = nullptr;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        if (items_[i].get() == parent) parent_menu = item_menus_[i];
    }
    QAction* action = nullptr;
    QMenu* own_menu = nullptr;
    if (!on_click) {  // an item without a click of its own opens a menu
        own_menu = parent_menu ? parent_menu->addMenu(text) : menuBar()->addMenu(text);
        action = own_menu->menuAction();
    } else {
        action = parent_menu ? parent_menu->addAction(text) : menuBar()->addAction(text);
        if (!shortcut.empty()) action->setShortcut(QKeySequence(QString::fromStdString(shortcut)));
        // Help and About may have the keyboard (on Wayland they take it):
        // the shortcuts work from them as from the game window. A box that
        // is open still keeps them from working, as it is modal.
        action->setShortcutContext(Qt::ApplicationShortcut);
    }
    // Found by the game's own caption, whatever the player's language shows.
    action->setProperty(game_caption, QString::fromStdString(caption));
    items_.push_back(std::make_unique<menu_action>(action));
    item_menus_.push_back(own_menu);
    menu_action* item = items_.back().get();
    if (on_click) {
        QObject::connect(action, &QAction::triggered, this, [this, item, click = std::move(on_click)] {
            item->restore_check();
            if (exit_item_) {
                if (item == exit_item_) gate_.end();
                return;
            }
            gate_.deliver(click);
        });
    }
    return *item;
}

platform::timer& host_window::add_timer(int interval_ms, std::function<void()> on_timer) {
    return clock_.add(interval_ms, std::move(on_timer));
}

platform::form& host_window::add_form(const form_layout& design) {
    auto* form = new form_window(this, design, [this](QKeyEvent* e) { key_from_form(e); });
    forms_.push_back(form);
    if (title_bar_) form->use_own_title_bar();
    return *form;
}

void host_window::on_key_down(std::function<void(std::int16_t, std::int16_t)> handler) {
    key_handler_ = std::move(handler);
}

int host_window::ask_yes_no(const std::string& prompt, const std::string& title, const std::string& spoken_title) {
    announcer_->before_box();
    // The title in brackets is the game's look in every language; the question is the player's.
    QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(title), QString(), QMessageBox::NoButton, this,
                    close_button_only(Qt::Dialog) | Qt::MSWindowsFixedSizeDialogHint);
    // The question is plain words, drawn as the label draws plain text. Set
    // before the words: text that can be selected, the style's choice for a
    // box, or looked at for markup brings in a whole text document, its
    // layout and its cursor for one line the first time a box opens.
    box.setTextFormat(Qt::PlainText);
    box.setTextInteractionFlags(Qt::NoTextInteraction);
    box.setText(QString::fromStdString(platform::translated("box", prompt)));
    // Heard as words, not as its brackets read out one by one.
    box.setAccessibleName(QString::fromStdString(spoken_title.empty() ? title : spoken_title));
    make_room_for_title(box);
    keep_own_size_on_wayland(box);
    if (title_bar_) {
        // As the game window's: the title and a close button. Qt's own bar
        // offers maximise, which a box of one size cannot take on weston:
        // the compositor then ends the program.
        box.setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
        auto* bar = new own_title_bar(box);
        box.setContentsMargins(0, bar->sizeHint().height(), 0, 0);
    }
    // Buttons of our own rather than the standard ones: those look for an
    // icon in the desktop's icon theme, which reads the theme's whole index
    // into memory the first time a box opens.
    //: The end-of-game box's answer to "Do you want to play again?". The box answers Yes to the Y key and No
    //: to N in every language: put '&' before Y or N only where the word has that letter, else leave it out.
    QPushButton* yes = box.addButton(QCoreApplication::translate("box", "&Yes"), QMessageBox::YesRole);
    //: The end-of-game box's other answer: the program ends. '&' only before an N (see Yes).
    QPushButton* no = box.addButton(QCoreApplication::translate("box", "&No"), QMessageBox::NoRole);
    box.setDefaultButton(yes);
    box.setEscapeButton(no);  // the close button answers No
    if (exit_item_) return watch_box(box, *yes, *no);
    const box_key_filter keys(box, *yes, *no);
    if (box_answer_ != 0) {
        QPushButton* answer = box_answer_ == answer_yes ? yes : no;
        QTimer::singleShot(box_shown_ms_, &box, [answer] { answer->click(); });
    }
    // The clock is held and the gate shut: no timer fires, no key or click
    // reaches the game, so no second box can open.
    gate_.close(true);
    box_open_ = true;
    hold_clock();
    box.exec();
    box_open_ = false;
    hold_clock();
    gate_.close(false);
    // Under a bare X server nothing hands the keyboard back to the window.
    activateWindow();
    setFocus();
    return box.clickedButton() == yes ? answer_yes : answer_no;
}

int host_window::watch_box(QMessageBox& box, QPushButton& yes, QPushButton& no) {
    // Not modal, so that the menu's Exit and the window's keys still end the
    // program; neither keys nor clicks answer it: the recording does, once
    // the box has stood long enough to be read. Its close button ends the
    // program, as every way out does while a recording plays.
    const box_key_filter keys(box, yes, no, [this](const QKeyEvent* e) {
        if (ends_watching(e)) gate_.end();
    });
    for (QAbstractButton* button : box.buttons()) button->setAttribute(Qt::WA_TransparentForMouseEvents);
    bool answered = false;
    QPushButton* answer = box_answer_ == answer_no ? &no : &yes;
    QTimer::singleShot(box_shown_ms_, &box, [&answered, answer] {
        answered = true;
        answer->click();
    });
    QEventLoop loop;
    QObject::connect(&box, &QDialog::finished, &loop, &QEventLoop::quit);
    gate_.close(true);
    box_open_ = true;
    hold_clock();
    // setModal, not QMessageBox::setWindowModality: that one makes the box
    // a plain dialog again, with Qt's title bar above its own on Wayland.
    box.setModal(false);
    box.show();
    watch_loop_ = &loop;
    if (!gate_.ended()) loop.exec();
    watch_loop_ = nullptr;
    box_open_ = false;
    hold_clock();
    gate_.close(false);
    if (!answered) gate_.end();  // closed, or a way out taken
    if (gate_.ended()) throw program_ended{};
    activateWindow();
    setFocus();
    return box.clickedButton() == &yes ? answer_yes : answer_no;
}

void host_window::announce(const std::string& words) { announcer_->say(words); }

void host_window::start() {
    own_size_ = sizeHint();
    // The game has one size. On Wayland a compositor may maximise a window
    // all the same (weston's Super+Shift+M does), and ends a client whose
    // next frame is not the size it asked for: there the window may take any
    // size it is given, and goes back to its own at once (resizeEvent,
    // changeEvent). Elsewhere the window manager is told it cannot change.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        setMinimumSize(own_size_);
    } else {
        setFixedSize(own_size_);
    }
    show();
    exposure_.emplace(*windowHandle(), [this](bool shown) {
        exposed_ = shown;
        shown_changed();
    });
    destroyed_.emplace(*this, [this] { gate_.end(); });
    activateWindow();
    setFocus();
    heartbeat_.start();
}

void host_window::heartbeat_at(clock::nanoseconds t) {
    gate_.deliver([&] { clock_.beat(game_time(t)); });
}

clock::nanoseconds host_window::game_time(clock::nanoseconds t) const {
    constexpr int own_rate = 64;
    return game_time_then_ + (t - paced_since_) * heartbeat_.rate() / own_rate;
}

void host_window::set_beats_per_second(int beats) {
    if (!heartbeat_.started()) {
        heartbeat_.set_rate(beats);
        return;
    }
    const clock::nanoseconds t = heartbeat_.now();
    game_time_then_ = game_time(t);
    paced_since_ = t;
    heartbeat_.set_rate(beats);
}

void host_window::set_title(const std::string& title) {
    setWindowTitle(QString::fromStdString(platform::translated("window", title)));
}

void host_window::click_when_left(platform::menu_item* item) { left_item_ = static_cast<menu_action*>(item); }

void host_window::application_state(Qt::ApplicationState state) {
    const bool active = state == Qt::ApplicationActive;
    const bool leaving = was_active_ && !active;
    was_active_ = active;
    if (!leaving || !left_item_ || exit_item_ || !left_item_->enabled() || left_item_->checked()) return;
    left_item_->action()->trigger();
}

QAction* host_window::find_action(const QString& caption) const {
    for (const auto& item : items_) {
        if (item->action()->property(game_caption).toString().remove(QLatin1Char('&')) == caption) {
            return item->action();
        }
    }
    return nullptr;
}

bool host_window::event(QEvent* e) {
    // Taken here rather than in keyPressEvent so that Tab reaches the game
    // instead of moving the focus.
    if (e->type() == QEvent::KeyPress) {
        key_press(static_cast<QKeyEvent*>(e));
        return true;
    }
    return QMainWindow::event(e);
}

void host_window::key_press(QKeyEvent* e) {
    if (exit_item_) {  // watching a recording: only the ways out
        if (ends_watching(e)) gate_.end();
        return;
    }
    // A menu's shortcut belongs to the menu even while the item is disabled,
    // whatever the player chose for the keys it is made of.
    if (is_menu_shortcut(e) || !key_handler_) return;
    names_.learn(*e);
    std::int16_t key = virtual_key(e->key());
    const std::int16_t shift = shift_state(static_cast<int>(e->modifiers()));
    if (keys_) {
        const platform::key_place* place = platform::place_of_x11(static_cast<int>(e->nativeScanCode()));
        if (const std::optional<platform::device_action> action = keys_->action_at(place)) {
            if (*action == platform::device_action::pause || *action == platform::device_action::where) {
                // Pause and Where am I? are their items', through their
                // shortcuts, as a device's are: never a key of the game's.
                device_input(*this).press(*action, e->isAutoRepeat());
                return;
            }
            // With the modifiers the player holds, as the key it stands for would be.
            key = platform::key_for(*action).key;
        }
    }
    gate_.deliver([&] { key_handler_(key, shift); });
}

bool host_window::set_high_contrast(std::optional<bool> chosen) {
    const bool on = chosen.value_or(desktop_wants_high_contrast());
    surface_->set_high_contrast(on);
    return on;
}
void host_window::choose_keys() { while_game_waits(choose_keys_); }

void host_window::show_bests() { while_game_waits(show_bests_); }

void host_window::while_game_waits(const std::function<void()>& run) {
    if (!run || exit_item_) return;
    // As while the box is open: the game waits for the player.
    gate_.close(true);
    box_open_ = true;
    hold_clock();
    run();
    box_open_ = false;
    hold_clock();
    gate_.close(false);
    activateWindow();
    setFocus();
}

// A key pressed in Help or About: as if pressed here. A menu's access key
// opens its menu, as the menu bar would for a key pressed here.
void host_window::key_from_form(QKeyEvent* e) {
    if (!exit_item_ && (e->modifiers() & Qt::AltModifier)) {
        const QKeySequence pressed(e->keyCombination());
        for (QAction* menu : menuBar()->actions()) {
            if (menu->isEnabled() && QKeySequence::mnemonic(menu->text()) == pressed) {
                activateWindow();
                menuBar()->setActiveAction(menu);
                // Opened by its access key, a menu has its first item chosen,
                // as the menu bar does it for a key pressed on the window: as
                // a Down pressed in it would, without opening that item's own
                // menu. Once the popup shows: on Wayland that comes after the
                // compositor has placed it.
                QTimer::singleShot(0, this, [opened = QPointer<QMenu>(menu->menu())] {
                    if (!opened || !opened->isVisible() || opened->activeAction()) return;
                    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
                    QCoreApplication::sendEvent(opened, &down);
                });
                return;
            }
        }
    }
    key_press(e);
}

bool host_window::is_menu_shortcut(const QKeyEvent* e) const {
    const QKeySequence pressed(e->keyCombination());
    for (const auto& item : items_) {
        const QKeySequence own = item->action()->shortcut();
        if (!own.isEmpty() && own == pressed) return true;
    }
    return false;
}

bool host_window::ends_watching(const QKeyEvent* e) const {
    const QKeySequence pressed(e->keyCombination());
    for (const auto& item : items_) {
        if (item.get() == exit_item_ && !item->action()->shortcut().isEmpty() &&
            item->action()->shortcut() == pressed) {
            return true;
        }
    }
    if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    const std::int16_t key = virtual_key(e->key());
    for (const std::int16_t ending : ending_keys_) {
        if (ending == key) return true;
    }
    return false;
}

void host_window::changeEvent(QEvent* e) {
    if (e->type() == QEvent::WindowStateChange) {
        // The game has one size: a desktop that maximises it or makes it
        // full screen anyway gets it back as it was, and the game goes on.
        if (windowState() & forced_sizes) {
            QTimer::singleShot(0, this, [this] { setWindowState(windowState() & ~forced_sizes); });
        }
        shown_changed();
    }
    QMainWindow::changeEvent(e);
}

// A size the window did not ask for, from dragging its edge on Wayland: the
// window goes back to its own once the compositor has settled, never while
// it still has the window maximised (a frame of another size then would be
// the protocol error the minimum size avoids). A compositor that gives the
// window again the size it last went back from insists, as mutter does for a
// window tiled to half the screen (Super+Left), which Qt 6.4 does not report
// as a state: that size is left as it is, the game drawn at its own size in
// the top-left corner, rather than fought over four times a second.
void host_window::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    if (title_bar_) title_bar_->setGeometry(0, 0, e->size().width(), title_bar_->sizeHint().height());
    if (!own_size_.isValid() || e->size() == own_size_ || e->size() == insisted_size_ ||
        (windowState() & forced_sizes)) {
        return;
    }
    constexpr int settle_ms = 250;
    QTimer::singleShot(settle_ms, this, [this] {
        if (size() == own_size_ || (windowState() & forced_sizes)) return;
        insisted_size_ = size();  // should the compositor give it again
        resize(own_size_);
    });
}

void host_window::shown_changed() {
    minimised_ = isMinimized() || !exposed_;
    hold_clock();
}

void host_window::hold_clock() { clock_.hold(box_open_ || minimised_); }

void host_window::closeEvent(QCloseEvent* e) {
    // The close button ends the program like Exit.
    gate_.end();
    e->accept();
}

}  // namespace platform::qt
