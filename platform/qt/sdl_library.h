// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// SDL2, opened only when sound or a controller is first wanted: linked into
// the program, libSDL2 and the libraries it needs were loaded and relocated
// at every start-up, where most runs start neither (docs/performance.md).
// The few functions the program calls are looked up once; a libSDL2 that
// cannot be opened is one line on stderr, and then no sound and no
// controller, never a program that does not start.

#include <SDL2/SDL.h>

namespace platform::qt::sdl {

struct functions {
    decltype(&SDL_InitSubSystem) InitSubSystem;
    decltype(&SDL_QuitSubSystem) QuitSubSystem;
    decltype(&SDL_WasInit) WasInit;
    decltype(&SDL_GetError) GetError;
    decltype(&SDL_SetHint) SetHint;
    // Sound.
    decltype(&SDL_RWFromFile) RWFromFile;
    decltype(&SDL_LoadWAV_RW) LoadWAV_RW;
    decltype(&SDL_FreeWAV) FreeWAV;
    decltype(&SDL_BuildAudioCVT) BuildAudioCVT;
    decltype(&SDL_ConvertAudio) ConvertAudio;
    decltype(&SDL_OpenAudioDevice) OpenAudioDevice;
    decltype(&SDL_PauseAudioDevice) PauseAudioDevice;
    decltype(&SDL_CloseAudioDevice) CloseAudioDevice;
    // Controllers.
    decltype(&SDL_EventState) EventState;
    decltype(&SDL_PeepEvents) PeepEvents;
    decltype(&SDL_GameControllerUpdate) GameControllerUpdate;
    decltype(&SDL_GameControllerOpen) GameControllerOpen;
    decltype(&SDL_GameControllerClose) GameControllerClose;
    decltype(&SDL_GameControllerGetJoystick) GameControllerGetJoystick;
    decltype(&SDL_GameControllerGetButton) GameControllerGetButton;
    decltype(&SDL_GameControllerGetAxis) GameControllerGetAxis;
    decltype(&SDL_JoystickInstanceID) JoystickInstanceID;
    decltype(&SDL_JoystickGetDeviceInstanceID) JoystickGetDeviceInstanceID;
};

// SDL's functions, libSDL2 opened on the first call; null where it could not
// be opened or lacks one of them (said once on stderr).
const functions* library();

// SDL's functions only where libSDL2 is in the program already (a test that
// links it, or an earlier library()): null otherwise, without opening it.
const functions* if_loaded();

}  // namespace platform::qt::sdl
