// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How many times the program's global operator new has run. Linking
// counting_new.cpp into a program replaces its operator new and delete with
// ones that count; only programs that count allocations link it.

namespace counting {
long long allocations();
}
