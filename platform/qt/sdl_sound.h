// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sound on the desktop, through SDL2's audio: the cues are read at start-up
// and mixed by SDL's audio thread, each panned and pitched where it is
// heard (platform/common/sound_place). The game's thread never waits for it: a cue
// is handed over in a queue of fixed size without a lock, and a full queue
// drops the cue. SDL (platform/qt/sdl_library) is opened and its audio
// started only once sound is wanted (a volume above 0), and the cues are read
// once a device opened; a device that cannot be opened is one line on stderr
// and then silence for the run.

#include <SDL2/SDL.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.h"
#include "platform/common/sound_place.h"

namespace platform::qt {

class sdl_sound final : public platform::sound {
public:
    // FOLDER/NAME.wav for each name, read once a device opened; a file that
    // cannot be read is one line on stderr, and its cue silence.
    sdl_sound(const std::string& folder, std::span<const std::string_view> names, std::string_view suffix);
    ~sdl_sound() override;
    sdl_sound(const sdl_sound&) = delete;
    sdl_sound& operator=(const sdl_sound&) = delete;

    void play(std::string_view cue, float x, float y) override;
    void set_volume(float level) override;

    // Whether a device was opened (false before sound was wanted, or without one).
    bool heard() const { return device_ != 0; }

private:
    struct cue_samples {
        std::string name;
        std::vector<float> samples;  // mono, -1..1
        float rate = 0;              // samples a second
    };
    struct request {
        std::uint8_t cue = 0;
        heard_place place;
    };
    struct voice {
        int cue = -1;  // -1: free
        double at = 0;
        double step = 0;
        float left = 0;
        float right = 0;
    };

    void open_device();
    void read_cues();
    static void fill(void* self, Uint8* stream, int length);
    void mix(float* out, int frames);

    std::string folder_;
    std::string suffix_;
    std::vector<cue_samples> cues_;
    SDL_AudioDeviceID device_ = 0;
    bool tried_ = false;
    int device_rate_ = 48000;
    std::atomic<float> volume_{0};
    // Raised by the game's thread to stop at once what plays.
    std::atomic<std::uint32_t> cut_{0};
    std::uint32_t cut_seen_ = 0;  // audio thread's own
    // Requests from the game's thread to the audio thread: one writer, one reader.
    static constexpr std::uint32_t queue_size = 32;
    std::array<request, queue_size> queue_{};
    std::atomic<std::uint32_t> written_{0};
    std::atomic<std::uint32_t> read_{0};
    std::array<voice, 8> voices_{};  // the audio thread's own
};

}  // namespace platform::qt
