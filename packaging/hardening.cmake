# The distribution's hardening flags (what dpkg-buildflags gives a Debian package with hardening=+all) for the
# programs that are installed and the libraries of ours they are made of: fortified string and memory functions,
# strong stack protection, format-string checks, a read-only relocation table bound at start (relro, bind-now),
# position-independent executables. The code of the test and benchmark programs keeps the plain flags of the build.
# Off by default in a Debug build (fortification needs the optimiser, and without it the compiler's warning would be
# an error) and with the sanitizers, which bring checks of their own.
if(CMAKE_BUILD_TYPE STREQUAL "Debug" OR TANDREL_SANITIZE)
    set(TANDREL_HARDENING_DEFAULT OFF)
else()
    set(TANDREL_HARDENING_DEFAULT ON)
endif()
option(TANDREL_HARDENING "Build the installed programs with the distribution's hardening flags"
       ${TANDREL_HARDENING_DEFAULT})

set(TANDREL_HARDENING_COMPILE_OPTIONS -U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=2 -fstack-protector-strong -Wformat
                                      -Werror=format-security -Wdate-time)
set(TANDREL_HARDENING_LINK_OPTIONS -Wl,-z,relro -Wl,-z,now)

# The target and every library of ours it links, directly or through another.
function(tandrel_own_link_closure target out)
    set(seen ${${out}})
    if(NOT TARGET ${target} OR target IN_LIST seen)
        return()
    endif()
    get_target_property(imported ${target} IMPORTED)
    get_target_property(type ${target} TYPE)
    if(imported OR type STREQUAL "INTERFACE_LIBRARY")
        return()
    endif()
    list(APPEND seen ${target})
    get_target_property(libraries ${target} LINK_LIBRARIES)
    if(libraries)
        foreach(library ${libraries})
            tandrel_own_link_closure(${library} seen)
        endforeach()
    endif()
    set(${out} ${seen} PARENT_SCOPE)
endfunction()

function(tandrel_harden)
    if(NOT TANDREL_HARDENING)
        return()
    endif()
    include(CheckPIESupported)
    check_pie_supported()
    set(hardened)
    foreach(program ${ARGN})
        tandrel_own_link_closure(${program} hardened)
    endforeach()
    foreach(target ${hardened})
        target_compile_options(${target} PRIVATE ${TANDREL_HARDENING_COMPILE_OPTIONS})
        set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE ON)
        get_target_property(type ${target} TYPE)
        if(type STREQUAL "EXECUTABLE" OR type STREQUAL "MODULE_LIBRARY")
            target_link_options(${target} PRIVATE ${TANDREL_HARDENING_LINK_OPTIONS})
        endif()
    endforeach()
endfunction()
