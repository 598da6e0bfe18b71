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
constexpr int ending[] = {SIGTERM, SIGINT, SIGHUP};
int noted[2] = {-1, -1};  // the signal's number goes down this pipe
volatile std::sig_atomic_t loop_runs = 0;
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
    if (loop_runs) {
        const unsigned char number = static_cast<unsigned char>(signal);
        if (::write(noted[1], &number, 1) == 1) return;
    }
    remove_failed_start_file();  // async-signal-safe: one unlink()
    end_with(signal);
}
}  // namespace

void ignore_write_signals() {
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
}

void catch_ending_signals() {
    for (const int s : ending) {
        struct sigaction action {};
        action.sa_handler = on_signal;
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
