// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program in a page: its end, its folder, its random source.

#include <functional>
#include <random>
#include <string>

#include "platform/platform.h"

namespace platform::web {

class page_window;

class page_program final : public platform::program {
public:
    explicit page_program(page_window& window) : window_(window) {}
    // Finishes what the window was told to, shows the page's closing line and
    // unwinds to the page's event loop: nothing can close the tab.
    [[noreturn]] void end() override;
    // While a recording plays, the recorded game ending the program leaves
    // the page as it was: this runs instead of the end, before the unwinding.
    void instead_of_end(std::function<void()> action) { instead_ = std::move(action); }
    // The page's own folder: its pictures lie beside it.
    std::string directory() const override { return "."; }

private:
    page_window& window_;
    std::function<void()> instead_;
};

// Uniform floats in [0, 1) from a generator seeded once from the browser's
// entropy (crypto.getRandomValues, through std::random_device).
class page_random final : public platform::random_source {
public:
    page_random() : generator_(std::random_device{}()) {}
    // 24 random bits over 2^24, as the desktop game draws.
    float next() override { return static_cast<float>(generator_() >> 8) / 16777216.0F; }

private:
    std::mt19937 generator_;
};

}  // namespace platform::web
