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

#include "platform/qt/own_title_bar.h"

namespace platform::qt {

namespace {

QString text(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

constexpr const char* waiting_caption = "Press a key…";

}  // namespace

keys_window::keys_window(QWidget* parent, const platform::key_choice& keys, key_names& names)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), chosen_(keys), names_(names) {
    setWindowTitle(QStringLiteral("Keys"));
    setObjectName(QStringLiteral("keys_window"));
    auto* rows = new QGridLayout;
    for (std::size_t a = 0; a < platform::every_action.size(); ++a) {
        const platform::device_action action = platform::every_action[a];
        auto* caption = new QLabel(text(platform::action_caption(action)));
        rows->addWidget(caption, static_cast<int>(a), 0);
        for (std::size_t s = 0; s < platform::key_choice::slot_count; ++s) {
            auto* button = new QPushButton;
            button->setAutoDefault(false);
            button->setMinimumWidth(110);
            button->setAccessibleName(caption->text() + QStringLiteral(", key ") + QString::number(s + 1));
            connect(button, &QPushButton::clicked, this, [this, action, s] { wait_for_key({action, s}); });
            rows->addWidget(button, static_cast<int>(a), static_cast<int>(s) + 1);
            buttons_[a][s] = button;
        }
        auto* clear = new QPushButton(QStringLiteral("Clear"));
        clear->setAutoDefault(false);
        clear->setAccessibleName(QStringLiteral("Clear ") + caption->text());
        connect(clear, &QPushButton::clicked, this, [this, action] {
            stop_waiting();
            for (std::size_t s = 0; s < platform::key_choice::slot_count; ++s) chosen_.choose(action, s, nullptr);
            warning_->clear();
            show_keys();
        });
        rows->addWidget(clear, static_cast<int>(a), static_cast<int>(platform::key_choice::slot_count) + 1);
    }
    auto* presets = new QHBoxLayout;
    presets->addWidget(new QLabel(QStringLiteral("Presets:")));
    for (const platform::key_preset preset : platform::every_preset) {
        // Each reached by its first letter with Alt, as a menu's item is.
        auto* button = new QPushButton(QLatin1Char('&') + text(platform::preset_caption(preset)));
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
    QPushButton* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    ok->setDefault(true);
    buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    QPushButton* restore = buttons->addButton(QStringLiteral("&Restore defaults"), QDialogButtonBox::ResetRole);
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
    if (waiting_ && e->type() == QEvent::ShortcutOverride) {
        e->accept();
        return true;
    }
    if (waiting_ && e->type() == QEvent::KeyPress) {
        take_key(*static_cast<QKeyEvent*>(e));
        return true;
    }
    return QDialog::event(e);
}

void keys_window::wait_for_key(key_slot s) {
    stop_waiting();
    waiting_ = s;
    buttons_[static_cast<std::size_t>(s.action)][s.index]->setText(QString::fromUtf8(waiting_caption));
    warning_->clear();
    grabKeyboard();
}

void keys_window::stop_waiting() {
    if (!waiting_) return;
    waiting_.reset();
    releaseKeyboard();
    show_keys();
}

void keys_window::take_key(const QKeyEvent& e) {
    if (e.isAutoRepeat()) return;
    const platform::key_place* place = platform::place_of_x11(static_cast<int>(e.nativeScanCode()));
    if (!place) {
        warning_->setText(QStringLiteral("That key cannot be chosen; press another."));
        return;
    }
    names_.learn(e);
    const key_slot s = *waiting_;
    stop_waiting();
    const std::optional<platform::device_action> loser = chosen_.choose(s.action, s.index, place);
    if (loser) {
        warning_->setText(QStringLiteral("%1 was taken by %2, which now goes without it.")
                              .arg(names_.name(*place), text(platform::action_caption(*loser))));
    }
    show_keys();
}

void keys_window::choose(const platform::key_choice& keys) {
    stop_waiting();
    chosen_ = keys;
    warning_->clear();
    show_keys();
}

void keys_window::show_keys() {
    for (std::size_t a = 0; a < platform::every_action.size(); ++a) {
        for (std::size_t s = 0; s < platform::key_choice::slot_count; ++s) {
            const platform::key_place* place = chosen_.key_of(platform::every_action[a], s);
            buttons_[a][s]->setText(place ? names_.name(*place) : QStringLiteral("—"));
        }
    }
}

}  // namespace platform::qt
