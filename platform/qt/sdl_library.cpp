// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/sdl_library.h"

#include <dlfcn.h>

#include <cstdio>

namespace platform::qt::sdl {

namespace {

constexpr const char* soname = "libSDL2-2.0.so.0";

// Each function by its SDL name; false where one is missing.
template <typename F>
bool look_up(void* handle, const char* name, F& to) {
    to = reinterpret_cast<F>(::dlsym(handle, name));
    if (to == nullptr) std::fprintf(stderr, "zorblat: no sound and no game controllers: %s lacks %s\n", soname, name);
    return to != nullptr;
}

bool fill(void* handle, functions& f) {
    // The chain stops at the first function missing, so at most one is reported and the fields
    // after it stay null. The table may be handed out only when this returns true.
    return look_up(handle, "SDL_InitSubSystem", f.InitSubSystem) &&
           look_up(handle, "SDL_QuitSubSystem", f.QuitSubSystem) && look_up(handle, "SDL_WasInit", f.WasInit) &&
           look_up(handle, "SDL_GetError", f.GetError) && look_up(handle, "SDL_SetHint", f.SetHint) &&
           look_up(handle, "SDL_RWFromFile", f.RWFromFile) && look_up(handle, "SDL_LoadWAV_RW", f.LoadWAV_RW) &&
           look_up(handle, "SDL_FreeWAV", f.FreeWAV) && look_up(handle, "SDL_BuildAudioCVT", f.BuildAudioCVT) &&
           look_up(handle, "SDL_ConvertAudio", f.ConvertAudio) &&
           look_up(handle, "SDL_OpenAudioDevice", f.OpenAudioDevice) &&
           look_up(handle, "SDL_PauseAudioDevice", f.PauseAudioDevice) &&
           look_up(handle, "SDL_CloseAudioDevice", f.CloseAudioDevice) &&
           look_up(handle, "SDL_EventState", f.EventState) && look_up(handle, "SDL_PeepEvents", f.PeepEvents) &&
           look_up(handle, "SDL_GameControllerUpdate", f.GameControllerUpdate) &&
           look_up(handle, "SDL_GameControllerOpen", f.GameControllerOpen) &&
           look_up(handle, "SDL_GameControllerClose", f.GameControllerClose) &&
           look_up(handle, "SDL_GameControllerGetJoystick", f.GameControllerGetJoystick) &&
           look_up(handle, "SDL_GameControllerGetButton", f.GameControllerGetButton) &&
           look_up(handle, "SDL_GameControllerGetAxis", f.GameControllerGetAxis) &&
           look_up(handle, "SDL_JoystickInstanceID", f.JoystickInstanceID) &&
           look_up(handle, "SDL_JoystickGetDeviceInstanceID", f.JoystickGetDeviceInstanceID);
}

// Once tried is set the outcome is final: ok with a full table, or a failure that is not attempted
// again.
struct opened {
    bool tried = false;
    bool ok = false;
    functions f{};
};

opened& state() {
    static opened once;
    return once;
}

// Never closed: the threads SDL started run its code until the program ends.
const functions* open_with(int flags) {
    opened& s = state();
    if (s.tried) return s.ok ? &s.f : nullptr;
    void* handle = ::dlopen(soname, flags);
    // tried stays false here, because under RTLD_NOLOAD a null handle may only mean that the
    // library is not loaded yet; a later library() can still open it.
    if (handle == nullptr) return nullptr;
    s.tried = true;
    s.ok = fill(handle, s.f);
    return s.ok ? &s.f : nullptr;
}

}  // namespace

const functions* library() {
    if (const functions* f = open_with(RTLD_NOW | RTLD_LOCAL)) return f;
    opened& s = state();
    // Still untried means that dlopen itself failed; a missing function was already reported by
    // look_up(). Setting tried keeps the message to one line and makes later calls of if_loaded()
    // return null too.
    if (!s.tried) {
        s.tried = true;
        std::fprintf(stderr, "zorblat: no sound and no game controllers: %s\n", ::dlerror());
    }
    return nullptr;
}

// Finding the library here fills the same shared table, so a later library() returns it without
// opening anything again.
const functions* if_loaded() { return open_with(RTLD_NOW | RTLD_LOCAL | RTLD_NOLOAD); }

}  // namespace platform::qt::sdl
