// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/ending_signals.h"

#include <csignal>

#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>

#include "platform/qt/start_up_errors.h"

namespace platform::qt {

namespace {
int noted[2] = {-1, -1};  // the signal's number goes down this pipe
volatile std::sig_atomic_t loop_runs = 0;
volatile std::sig_atomic_t pending = 0;  // the signal noted, until the loop ends the program
// Seconds the event loop has to take a signal noted: a loop that does not
// (stuck in a start-up that cannot finish) must not make the signal void.
constexpr unsigned loop_patience_s = 3;
std::function<void()> words;

[[noreturn]] void end_with(int signal) {
    std::signal(signal, SIG_DFL);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signal);
    ::sigprocmask(SIG_UNBLOCK, &only, nullptr);
    ::raise(signal);
    ::_exit(128 + signal);  // were the signal blocked elsewhere
}

void on_signal(int signal) {
    // A second signal, or one the loop cannot take, ends the program at once.
    if (loop_runs && !pending) {
        const unsigned char number = static_cast<unsigned char>(signal);
        if (::write(noted[1], &number, 1) == 1) {
            pending = signal;
            ::alarm(loop_patience_s);
            return;
        }
    }
    remove_failed_start_file();  // async-signal-safe: one unlink()
    end_with(signal);
}

void on_alarm(int) {
    if (!pending) return;
    remove_failed_start_file();
    end_with(pending);
}
}  // namespace

void ignore_write_signals() {
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
}

void catch_ending_signals() {
    for (const int s : {SIGTERM, SIGINT, SIGHUP, SIGALRM}) {
        struct sigaction action {};
        action.sa_handler = s == SIGALRM ? on_alarm : on_signal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        ::sigaction(s, &action, nullptr);
    }
}

void end_on_signals_after(std::function<void()> last_words) {
    words = std::move(last_words);
    if (::pipe2(noted, O_CLOEXEC | O_NONBLOCK) != 0) return;  // a signal then ends at once
    auto* notifier = new QSocketNotifier(noted[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] {
        unsigned char number = 0;
        if (::read(noted[0], &number, 1) != 1) return;
        if (words) words();
        end_with(number);
    });
    loop_runs = 1;
}

}  // namespace platform::qt
