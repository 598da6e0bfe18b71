// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/keys_window.h"

#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/common/translation.h"
#include "platform/qt/own_title_bar.h"

namespace platform::qt {

namespace {

QString text(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// The window's words in the player's language, looked up as the window is made or a warning shown.
QString shown(std::string_view english) { return QString::fromStdString(platform::translated("keys", english)); }

//: On a key's button while it waits for the key the player presses.
constexpr const char* waiting_caption = ZORBLAT_TEXT("keys", "Press a key…");

}  // namespace

keys_window::keys_window(QWidget* parent, const platform::key_choice& keys, key_names& names)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), chooser_(keys), names_(names) {
    //: The Keys window's title (Settings > Keys…).
    setWindowTitle(shown(ZORBLAT_TEXT("keys", "Keys")));
    setObjectName(QStringLiteral("keys_window"));
    auto* rows = new QGridLayout;
    for (std::size_t a = 0; a < platform::every_action.size(); ++a) {
        const platform::device_action action = platform::every_action[a];
        auto* caption = new QLabel(shown(platform::action_caption(action)));
        rows->addWidget(caption, static_cast<int>(a), 0);
        for (std::size_t s = 0; s < platform::key_choice::slot_count; ++s) {
            auto* button = new QPushButton;
            button->setAutoDefault(false);
            button->setMinimumWidth(110);
            //: What a screen reader says of a key's button: "Left, key 1"; %1 the action, %2 its first or second key.
            button->setAccessibleName(shown(ZORBLAT_TEXT("keys", "%1, key %2")).arg(caption->text()).arg(s + 1));
            connect(button, &QPushButton::clicked, this, [this, action, s] { wait_for_key({action, s}); });
            rows->addWidget(button, static_cast<int>(a), static_cast<int>(s) + 1);
            buttons_[a][s] = button;
        }
        //: A button at the end of each action's row: the action goes without keys.
        auto* clear = new QPushButton(shown(ZORBLAT_TEXT("keys", "Clear")));
        clear->setAutoDefault(false);
        //: What a screen reader says of that button: "Clear Left".
        clear->setAccessibleName(shown(ZORBLAT_TEXT("keys", "Clear %1")).arg(caption->text()));
        connect(clear, &QPushButton::clicked, this, [this, action] {
            stop_waiting();
            chooser_.clear(action);
            warning_->clear();
            show_keys();
        });
        rows->addWidget(clear, static_cast<int>(a), static_cast<int>(platform::key_choice::slot_count) + 1);
    }
    auto* presets = new QHBoxLayout;
    //: Before the buttons that choose a whole set of keys at once.
    presets->addWidget(new QLabel(shown(ZORBLAT_TEXT("keys", "Presets:"))));
    for (const platform::key_preset preset : platform::every_preset) {
        // Each reached by its first letter with Alt, as a menu's item is; the
        // arrows' by the letter its translation marks (WASD and hjkl are the keys themselves).
        //: The preset of the arrow keys; '&' before the letter that chooses it with Alt, apart from "Restore defaults".
        auto* button = new QPushButton(preset == platform::key_preset::arrows
                                           ? shown(ZORBLAT_TEXT("keys", "&Arrows"))
                                           : QLatin1Char('&') + text(platform::preset_caption(preset)));
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, [this, preset] { choose(platform::key_choice(preset)); });
        presets->addWidget(button);
    }
    presets->addStretch();
    warning_ = new QLabel;
    warning_->setObjectName(QStringLiteral("warning"));
    warning_->setWordWrap(true);
    // Buttons of our own rather than the standard ones, which read the
    // desktop's whole icon theme for their icons.
    auto* buttons = new QDialogButtonBox;
    QPushButton* ok = buttons->addButton(shown(ZORBLAT_TEXT("keys", "OK")), QDialogButtonBox::AcceptRole);
    ok->setDefault(true);
    buttons->addButton(shown(ZORBLAT_TEXT("keys", "Cancel")), QDialogButtonBox::RejectRole);
    //: '&' before the letter that presses it with Alt, apart from the arrows' preset.
    QPushButton* restore =
        buttons->addButton(shown(ZORBLAT_TEXT("keys", "&Restore defaults")), QDialogButtonBox::ResetRole);
    connect(restore, &QPushButton::clicked, this, [this] { choose(platform::key_choice()); });
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* whole = new QVBoxLayout(this);
    whole->addLayout(rows);
    whole->addLayout(presets);
    whole->addWidget(warning_);
    whole->addWidget(buttons);
    whole->setSizeConstraint(QLayout::SetFixedSize);  // one size: nothing to maximise
    if (wants_own_title_bar(QGuiApplication::platformName())) {
        // As the game window's and the box's: Qt's own bar offers minimise
        // and maximise whatever the flags ask, and the game's windows draw
        // no bar of Qt's (wayland_decorations.h).
        setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
        auto* bar = new own_title_bar(*this);
        setContentsMargins(0, bar->sizeHint().height(), 0, 0);
    }
    show_keys();
}

bool keys_window::event(QEvent* e) {
    // While a button asks for a key every key is the answer, Escape and
    // Space too; the window's own keys wait until then.
    if (chooser_.waiting() && e->type() == QEvent::ShortcutOverride) {
        e->accept();
        return true;
    }
    if (chooser_.waiting() && e->type() == QEvent::KeyPress) {
        take_key(*static_cast<QKeyEvent*>(e));
        return true;
    }
    return QDialog::event(e);
}

void keys_window::wait_for_key(platform::key_slot s) {
    stop_waiting();
    chooser_.wait_for_key(s);
    buttons_[static_cast<std::size_t>(s.action)][s.index]->setText(shown(waiting_caption));
    warning_->clear();
    grabKeyboard();
}

void keys_window::stop_waiting() {
    if (!chooser_.waiting()) return;
    chooser_.stop_waiting();
    releaseKeyboard();
    show_keys();
}

void keys_window::take_key(const QKeyEvent& e) {
    if (e.isAutoRepeat()) return;
    const platform::key_place* place = platform::place_of_x11(static_cast<int>(e.nativeScanCode()));
    if (place) names_.learn(e);
    chooser_.take(place, place ? names_.name(*place).toStdString() : std::string());
    warning_->setText(QString::fromStdString(chooser_.warning()));
    // A key that cannot be chosen leaves the slot waiting, the keyboard held.
    if (chooser_.waiting()) return;
    releaseKeyboard();
    show_keys();
}

void keys_window::choose(const platform::key_choice& keys) {
    stop_waiting();
    chooser_.choose(keys);
    warning_->clear();
    show_keys();
}

void keys_window::show_keys() {
    for (std::size_t a = 0; a < platform::every_action.size(); ++a) {
        for (std::size_t s = 0; s < platform::key_choice::slot_count; ++s) {
            const platform::key_place* place = chooser_.chosen().key_of(platform::every_action[a], s);
            buttons_[a][s]->setText(place ? names_.name(*place) : QStringLiteral("—"));
        }
    }
}

}  // namespace platform::qt
