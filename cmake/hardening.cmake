# PELLACOR_HARDENING: the program as shipped (`make run`'s build, and so the Debian package) is
# built with Debian's hardening flags, as `dpkg-buildflags` gives them with hardening=+all:
# the stack protector, _FORTIFY_SOURCE, full RELRO with immediate binding, and PIE; stack-clash
# and control-flow protection are added where the compiler has them, since Debian 12's
# dpkg-buildflags does not give them yet. `make test` checks the packed program with
# hardening-check.
#
# Optimisation and debug information stay with the build type (dpkg-buildflags' -O2 and -g are
# left out), and no flag may touch floating-point arithmetic: the displayed digits depend on
# every single-precision step, so such a flag stops the configuration.
option(PELLACOR_HARDENING "Build with Debian's hardening flags (dpkg-buildflags)" OFF)
if(NOT PELLACOR_HARDENING)
    return()
endif()

if(CMAKE_BUILD_TYPE STREQUAL "" OR CMAKE_BUILD_TYPE STREQUAL "Debug")
    message(FATAL_ERROR "PELLACOR_HARDENING needs an optimised build type (_FORTIFY_SOURCE works "
                        "only with optimisation): use RelWithDebInfo or Release")
endif()

find_program(PELLACOR_DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)

# Flags that would change what floating-point arithmetic computes.
string(CONCAT pellacor_fp_flags "^-(Ofast|ffast-math|ffp-|fexcess-precision|mfpmath|m80387|mno-sse"
              "|f(no-)?(unsafe|finite|associative|reciprocal|rounding|trapping)-math"
              "|f(no-)?signed-zeros)")

# pellacor_dpkg_buildflags(<kind> <out>): the flags of one kind (CPPFLAGS, CXXFLAGS, LDFLAGS)
# as a list, without those of optimisation, debug information and file-name mapping.
function(pellacor_dpkg_buildflags kind out)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                ${PELLACOR_DPKG_BUILDFLAGS} --get ${kind}
        OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(flags UNIX_COMMAND "${flags}")
    set(kept)
    foreach(flag IN LISTS flags)
        if(flag MATCHES "${pellacor_fp_flags}")
            message(FATAL_ERROR "dpkg-buildflags gives ${flag}, which changes floating-point "
                                "arithmetic; the build refuses it")
        endif()
        if(NOT flag MATCHES "^-(O|g|f(file|debug|macro)-prefix-map=)")
            list(APPEND kept ${flag})
        endif()
    endforeach()
    set(${out} ${kept} PARENT_SCOPE)
endfunction()

pellacor_dpkg_buildflags(CPPFLAGS pellacor_cppflags)
pellacor_dpkg_buildflags(CXXFLAGS pellacor_cxxflags)
pellacor_dpkg_buildflags(LDFLAGS pellacor_ldflags)
add_compile_options(${pellacor_cppflags} ${pellacor_cxxflags})
add_link_options(${pellacor_ldflags})

include(CheckCXXCompilerFlag)
foreach(flag -fstack-clash-protection -fcf-protection)
    string(MAKE_C_IDENTIFIER "PELLACOR_HAS${flag}" has_flag)
    check_cxx_compiler_flag(${flag} ${has_flag})
    if(${has_flag})
        add_compile_options(${flag})
        list(APPEND pellacor_cxxflags ${flag})
    endif()
endforeach()

# _FORTIFY_SOURCE takes effect only with optimisation, and where the program has no call whose
# buffer size is known (its copies go into Qt's and the standard library's own buffers),
# hardening-check cannot see it in the binary: make sure here that it is in effect.
include(CheckCXXSourceCompiles)
set(CMAKE_TRY_COMPILE_CONFIGURATION ${CMAKE_BUILD_TYPE})
string(JOIN " " CMAKE_REQUIRED_FLAGS ${pellacor_cppflags} ${pellacor_cxxflags})
check_cxx_source_compiles([[
#include <cstring>
#if !defined(__USE_FORTIFY_LEVEL) || __USE_FORTIFY_LEVEL < 2
#error _FORTIFY_SOURCE is not in effect
#endif
int main() { return 0; }
]] PELLACOR_FORTIFY_IN_EFFECT)
unset(CMAKE_REQUIRED_FLAGS)
unset(CMAKE_TRY_COMPILE_CONFIGURATION)
if(NOT PELLACOR_FORTIFY_IN_EFFECT)
    message(FATAL_ERROR "_FORTIFY_SOURCE is not in effect with the hardening flags")
endif()

# Every executable a position-independent executable, whatever the compiler's default.
include(CheckPIESupported)
check_pie_supported()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

string(JOIN " " pellacor_all_flags ${pellacor_cppflags} ${pellacor_cxxflags} ${pellacor_ldflags})
message(STATUS "Hardening flags: ${pellacor_all_flags}")
