// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/game_controllers.h"

#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <QApplication>

#include <SDL2/SDL.h>

#include "platform/qt/device_input.h"
#include "platform/qt/sdl_library.h"

namespace platform::qt {

namespace {

// Events of a controller's buttons and axes: read as states instead, so
// that only its comings and goings are queued.
constexpr SDL_EventType state_events[] = {
    SDL_JOYAXISMOTION,
    SDL_JOYBALLMOTION,
    SDL_JOYHATMOTION,
    SDL_JOYBUTTONDOWN,
    SDL_JOYBUTTONUP,
    SDL_JOYBATTERYUPDATED,
    SDL_CONTROLLERAXISMOTION,
    SDL_CONTROLLERBUTTONDOWN,
    SDL_CONTROLLERBUTTONUP,
    SDL_CONTROLLERTOUCHPADDOWN,
    SDL_CONTROLLERTOUCHPADMOTION,
    SDL_CONTROLLERTOUCHPADUP,
    SDL_CONTROLLERSENSORUPDATE,
};

float axis(const sdl::functions& sdl, SDL_GameController* c, SDL_GameControllerAxis a) {
    return std::max(-1.0F, static_cast<float>(sdl.GameControllerGetAxis(c, a)) / 32767.0F);
}

}  // namespace

game_controllers::game_controllers(platform::input& to, const char* devices) : keys_(to), devices_(devices) {
    struct stat seen {};
    // SDL's joystick side can stand already only where libSDL2 is loaded:
    // asking opens nothing.
    const sdl::functions* loaded = sdl::if_loaded();
    if ((loaded != nullptr && loaded->WasInit(SDL_INIT_JOYSTICK) != 0) || ::stat(devices_.c_str(), &seen) == 0) {
        start();
        return;
    }
    // The folder's parent is watched for the folder; a parent that cannot be
    // watched leaves the program without controllers, as SDL's failing would.
    const std::string parent = devices_.substr(0, std::max<std::size_t>(1, devices_.rfind('/')));
    watch_fd_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (watch_fd_ < 0 || ::inotify_add_watch(watch_fd_, parent.c_str(), IN_CREATE | IN_MOVED_TO) < 0) return;
    watch_ = new QSocketNotifier(watch_fd_, QSocketNotifier::Read, this);
    QObject::connect(watch_, &QSocketNotifier::activated, this, [this] {
        char events[4096];
        while (::read(watch_fd_, events, sizeof events) > 0) {
        }
        struct stat now {};
        if (::stat(devices_.c_str(), &now) != 0) return;
        watch_->setEnabled(false);
        ::close(watch_fd_);
        watch_fd_ = -1;
        start();
    });
}

void game_controllers::start() {
    sdl_ = sdl::library();
    if (sdl_ == nullptr) return;
    // SDL would take SIGINT and SIGTERM for an event no one reads; the
    // program ends on them by its own handlers.
    sdl_->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (sdl_->InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        std::fprintf(stderr, "zorblat: no game controllers: %s\n", sdl_->GetError());
        return;
    }
    started_ = true;
    for (const SDL_EventType type : state_events) sdl_->EventState(type, SDL_IGNORE);
    since_.start();
    timer_.setInterval(looking_ms);
    QObject::connect(&timer_, &QTimer::timeout, this, &game_controllers::poll);
    timer_.start();
    // Those plugged in already are announced as plugged in now.
    poll();
}

game_controllers::~game_controllers() {
    if (watch_fd_ >= 0) ::close(watch_fd_);
    if (!started_) return;
    for (SDL_GameController* c : open_) sdl_->GameControllerClose(c);
    sdl_->QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void game_controllers::open(int device_index) {
    const SDL_JoystickID id = sdl_->JoystickGetDeviceInstanceID(device_index);
    for (SDL_GameController* c : open_) {
        if (sdl_->JoystickInstanceID(sdl_->GameControllerGetJoystick(c)) == id) return;
    }
    if (SDL_GameController* c = sdl_->GameControllerOpen(device_index)) open_.push_back(c);
}

void game_controllers::close(int instance_id) {
    const auto it = std::find_if(open_.begin(), open_.end(), [this, instance_id](SDL_GameController* c) {
        return sdl_->JoystickInstanceID(sdl_->GameControllerGetJoystick(c)) == instance_id;
    });
    if (it == open_.end()) return;
    sdl_->GameControllerClose(*it);
    open_.erase(it);
}

void game_controllers::poll() {
    // The events are not pumped by SDL's event loop (that would leave the
    // joysticks alone while their state events are ignored): updated here.
    sdl_->GameControllerUpdate();
    SDL_Event events[8];
    int n = 0;
    while ((n = sdl_->PeepEvents(events, 8, SDL_GETEVENT, SDL_JOYAXISMOTION, SDL_FINGERDOWN - 1)) > 0) {
        for (int i = 0; i < n; ++i) {
            if (events[i].type == SDL_CONTROLLERDEVICEADDED) open(events[i].cdevice.which);
            if (events[i].type == SDL_CONTROLLERDEVICEREMOVED) close(events[i].cdevice.which);
        }
    }
    timer_.setInterval(open_.empty() ? looking_ms : reading_ms);
    platform::pad_state state;
    // As the keyboard's, a controller's presses go to the program only
    // while one of its windows is the active one.
    if (QApplication::activeWindow()) {
        for (SDL_GameController* c : open_) {
            const auto button = [&](SDL_GameControllerButton b, platform::pad_button p) {
                if (sdl_->GameControllerGetButton(c, b)) state.held |= platform::pad_bit(p);
            };
            button(SDL_CONTROLLER_BUTTON_DPAD_UP, platform::pad_button::up);
            button(SDL_CONTROLLER_BUTTON_DPAD_DOWN, platform::pad_button::down);
            button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, platform::pad_button::left);
            button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, platform::pad_button::right);
            button(SDL_CONTROLLER_BUTTON_A, platform::pad_button::a);
            button(SDL_CONTROLLER_BUTTON_B, platform::pad_button::b);
            button(SDL_CONTROLLER_BUTTON_START, platform::pad_button::start);
            // Two controllers: the stick pushed further.
            const float x = axis(*sdl_, c, SDL_CONTROLLER_AXIS_LEFTX);
            const float y = axis(*sdl_, c, SDL_CONTROLLER_AXIS_LEFTY);
            if (std::fabs(x) > std::fabs(state.x)) state.x = x;
            if (std::fabs(y) > std::fabs(state.y)) state.y = y;
        }
    }
    keys_.update(state, since_.elapsed(), device_input::box_open());
}

}  // namespace platform::qt
