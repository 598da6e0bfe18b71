// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/web/page_program.h"

#include "platform/web/page_library.h"
#include "platform/web/page_window.h"

namespace platform::web {

void page_program::end() {
    if (instead_) {
        instead_();
    } else {
        window_.end();
    }
    // Comes last on both paths because it never returns: the action or the window's end must run
    // first.
    zorblat_unwind();
}

}  // namespace platform::web
