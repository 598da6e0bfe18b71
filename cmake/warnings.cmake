# SPDX-License-Identifier: GPL-3.0-or-later
# The warnings of every build of the game, the desktop's and the web page's.
# The project's own code builds clean of them; the test command makes them
# errors (ZORBLAT_WERROR), a packager's plain build with a newer compiler not.
# Clang's -Wconversion also takes in the sign conversions that GCC's leaves to
# -Wsign-conversion, which neither build asks for.
option(ZORBLAT_WERROR "Treat warnings as errors" OFF)
add_compile_options(-Wall -Wextra -Wpedantic -Wconversion -Wshadow -Wold-style-cast -Wnon-virtual-dtor)
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  add_compile_options(-Wno-sign-conversion)
endif()
if(ZORBLAT_WERROR)
  add_compile_options(-Werror)
endif()
