// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Game controllers on the desktop, through SDL's GameController API: its
// database names the buttons of most controllers (SDL_GAMECONTROLLERCONFIG
// adds or overrides entries), and a controller may come and go during play.
// SDL (platform/qt/sdl_library) is opened only when it is started, and
// only SDL's joystick side is started (no video, no audio); with no
// controller it is asked for new ones twice a second, with one plugged in its
// state is read every 10 ms. Its buttons and stick become the keys they stand
// for (platform/common/pad_keys.h), sent through a platform::input, while a
// window of the program is the active one, as the keyboard's are.
//
// SDL's joystick side is started only where a controller could be: where
// the folder of input devices exists (or SDL's joystick side already
// stands, as for a virtual controller). Where it does not (a container, a
// headless server), its appearing is watched for instead: starting SDL there
// cost 5.6 M instructions to find nothing (docs/performance.md).

#include <string>
#include <vector>

#include <QElapsedTimer>
#include <QObject>
#include <QSocketNotifier>
#include <QTimer>

#include "platform/common/pad_keys.h"

struct _SDL_GameController;

namespace platform::qt {

namespace sdl {
struct functions;
}

class game_controllers final : public QObject {
public:
    explicit game_controllers(platform::input& to, const char* devices = "/dev/input");
    ~game_controllers() override;
    game_controllers(const game_controllers&) = delete;
    game_controllers& operator=(const game_controllers&) = delete;

    // False where SDL's joystick side could not start: no controller then.
    bool started() const { return started_; }
    int open_count() const { return static_cast<int>(open_.size()); }
    int poll_interval_ms() const { return timer_.interval(); }

    static constexpr int looking_ms = 500;
    static constexpr int reading_ms = 10;

private:
    void start();
    void poll();
    void open(int device_index);
    void close(int instance_id);

    bool started_ = false;
    const sdl::functions* sdl_ = nullptr;  // opened once a controller could be
    platform::pad_keys keys_;
    std::vector<_SDL_GameController*> open_;
    QTimer timer_;
    // The folder the input devices are in, and the watch for it to appear.
    std::string devices_;
    int watch_fd_ = -1;
    QSocketNotifier* watch_ = nullptr;
    QElapsedTimer since_;
};

}  // namespace platform::qt
