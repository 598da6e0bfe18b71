// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/sdl_sound.h"

#include <alsa/asoundlib.h>

#include <dlfcn.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/qt/sdl_library.h"

namespace platform::qt {

namespace {

// ALSA's library writes its own lines on stderr when it finds no card; the
// sound says once that there is none.
void quiet_alsa(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/, const char* /*format*/,
                ...) {}

// Any cue reads as 16-bit mono for the mixer; SDL converts what it read.
std::vector<float> mono_samples(const sdl::functions& sdl, const SDL_AudioSpec& format, Uint8* data, Uint32 length) {
    SDL_AudioCVT convert;
    if (sdl.BuildAudioCVT(&convert, format.format, format.channels, format.freq, AUDIO_S16SYS, 1, format.freq) < 0)
        return {};
    std::vector<Uint8> buffer(static_cast<std::size_t>(length) * std::max(1, convert.len_mult));
    std::copy(data, data + length, buffer.begin());
    convert.buf = buffer.data();
    convert.len = static_cast<int>(length);
    if (convert.needed && sdl.ConvertAudio(&convert) < 0) return {};
    const int bytes = convert.needed ? convert.len_cvt : static_cast<int>(length);
    std::vector<float> samples(static_cast<std::size_t>(bytes) / 2);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        Sint16 v;
        std::memcpy(&v, buffer.data() + 2 * i, 2);
        samples[i] = static_cast<float>(v) / 32768.0f;
    }
    return samples;
}

bool exists(const std::string& path) {
    struct stat seen {};
    return ::stat(path.c_str(), &seen) == 0;
}

// Whether SDL's audio could find a device at all: a driver the player
// named, a sound server's socket, or a sound card's nodes. Where none is,
// starting SDL's audio only to be told so read ALSA's whole configuration
// (some 24 M instructions of start-up, docs/performance.md).
bool device_may_open() {
    if (std::getenv("SDL_AUDIODRIVER") || std::getenv("PULSE_SERVER") || std::getenv("AUDIODEV")) return true;
    if (exists("/dev/snd")) return true;
    if (const char* folder = std::getenv("XDG_RUNTIME_DIR")) {
        const std::string base(folder);
        if (exists(base + "/pulse/native") || exists(base + "/pipewire-0")) return true;
    }
    return exists("/run/pulse/native") || exists("/var/run/pulse/native");
}

// ALSA is SDL's to load: its handler is set through the copy SDL loaded.
void quiet_alsa_of_sdl() {
    void* alsa = ::dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL | RTLD_NOLOAD);
    if (alsa == nullptr) return;
    if (auto* set =
            reinterpret_cast<decltype(&snd_lib_error_set_handler)>(::dlsym(alsa, "snd_lib_error_set_handler"))) {
        set(&quiet_alsa);
    }
    ::dlclose(alsa);
}

}  // namespace

sdl_sound::sdl_sound(const std::string& folder, std::span<const std::string_view> names, std::string_view suffix)
    : folder_(folder), suffix_(suffix) {
    for (const auto name : names) cues_.push_back({std::string(name), {}, 0});
}

void sdl_sound::read_cues() {
    const sdl::functions& sdl = *sdl::library();
    for (auto& cue : cues_) {
        const std::string path = folder_ + '/' + cue.name + suffix_;
        SDL_AudioSpec format;
        Uint8* data = nullptr;
        Uint32 length = 0;
        if (sdl.LoadWAV_RW(sdl.RWFromFile(path.c_str(), "rb"), 1, &format, &data, &length)) {
            cue.samples = mono_samples(sdl, format, data, length);
            cue.rate = static_cast<float>(format.freq);
            sdl.FreeWAV(data);
        } else {
            std::fprintf(stderr, "zorblat: no sound cue %s: %s\n", path.c_str(), sdl.GetError());
        }
    }
}

sdl_sound::~sdl_sound() {
    if (device_ == 0) return;  // the audio subsystem was let go when no device opened
    const sdl::functions& sdl = *sdl::library();
    sdl.CloseAudioDevice(device_);
    sdl.QuitSubSystem(SDL_INIT_AUDIO);
}

void sdl_sound::open_device() {
    tried_ = true;
    if (!device_may_open()) {
        std::fputs("zorblat: no sound: no sound card and no sound server\n", stderr);
        return;
    }
    const sdl::functions* sdl = sdl::library();
    if (sdl == nullptr) return;
    quiet_alsa_of_sdl();
    if (sdl->InitSubSystem(SDL_INIT_AUDIO) < 0) {
        std::fprintf(stderr, "zorblat: no sound: %s\n", sdl->GetError());
        return;
    }
    SDL_AudioSpec want{};
    want.freq = device_rate_;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 512;  // about 11 ms: a shot is heard as it is fired
    want.callback = &sdl_sound::fill;
    want.userdata = this;
    SDL_AudioSpec have{};
    device_ = sdl->OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device_ == 0) {
        std::fprintf(stderr, "zorblat: no sound: %s\n", sdl->GetError());
        // Let go at once: while SDL's audio stands, a thread of its own looks
        // for new devices, and through ALSA that reads ALSA's whole
        // configuration every few seconds (docs/performance.md).
        sdl->QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    device_rate_ = have.freq;
    // Read before the audio thread runs, which is the only reader after.
    read_cues();
    sdl->PauseAudioDevice(device_, 0);
}

void sdl_sound::set_volume(float level) {
    level = std::clamp(level, 0.0f, 1.0f);
    volume_.store(level, std::memory_order_relaxed);
    if (level == 0) {
        cut_.fetch_add(1, std::memory_order_release);
    } else if (!tried_) {
        open_device();
    }
}

void sdl_sound::play(std::string_view cue, float x, float y) {
    if (device_ == 0 || volume_.load(std::memory_order_relaxed) == 0) return;
    const auto found = std::find_if(cues_.begin(), cues_.end(), [cue](const cue_samples& c) { return c.name == cue; });
    if (found == cues_.end() || found->samples.empty()) return;
    const auto written = written_.load(std::memory_order_relaxed);
    if (written - read_.load(std::memory_order_acquire) >= queue_size) return;
    queue_[written % queue_size] = {static_cast<std::uint8_t>(found - cues_.begin()), place_heard(x, y)};
    written_.store(written + 1, std::memory_order_release);
}

void sdl_sound::fill(void* self, Uint8* stream, int length) {
    static_cast<sdl_sound*>(self)->mix(reinterpret_cast<float*>(stream), length / static_cast<int>(2 * sizeof(float)));
}

void sdl_sound::mix(float* out, int frames) {
    std::fill(out, out + 2 * frames, 0.0f);
    const auto cut = cut_.load(std::memory_order_acquire);
    if (cut != cut_seen_) {
        cut_seen_ = cut;
        for (auto& v : voices_) v.cue = -1;
        read_.store(written_.load(std::memory_order_acquire), std::memory_order_release);
    }
    const auto written = written_.load(std::memory_order_acquire);
    for (auto read = read_.load(std::memory_order_relaxed); read != written; ++read) {
        const request& r = queue_[read % queue_size];
        // A free voice, or else the one furthest through its cue.
        auto chosen = std::find_if(voices_.begin(), voices_.end(), [](const voice& v) { return v.cue < 0; });
        if (chosen == voices_.end()) {
            chosen = std::max_element(voices_.begin(), voices_.end(),
                                      [](const voice& a, const voice& b) { return a.at < b.at; });
        }
        const auto& c = cues_[r.cue];
        *chosen = {r.cue, 0.0, static_cast<double>(c.rate) * r.place.rate / device_rate_, r.place.left, r.place.right};
        read_.store(read + 1, std::memory_order_release);
    }
    const float volume = volume_.load(std::memory_order_relaxed);
    if (volume == 0) return;
    for (auto& v : voices_) {
        if (v.cue < 0) continue;
        const auto& samples = cues_[v.cue].samples;
        for (int f = 0; f < frames; ++f) {
            const auto i = static_cast<std::size_t>(v.at);
            if (i + 1 >= samples.size()) {
                v.cue = -1;
                break;
            }
            // Linear between the two nearest samples: enough for short cues.
            const float t = static_cast<float>(v.at - static_cast<double>(i));
            const float s = (samples[i] * (1 - t) + samples[i + 1] * t) * volume;
            out[2 * f] += s * v.left;
            out[2 * f + 1] += s * v.right;
            v.at += v.step;
        }
    }
    for (int i = 0; i < 2 * frames; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace platform::qt
