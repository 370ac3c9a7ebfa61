# Delay-loaded system libraries for the Windows builds: a DLL that the program needs only for
# some commands (launching, a dialog, painting a button's glyph) is loaded at the first call of
# one of its functions instead of at start-up, which keeps the start-up time and working set of
# a bar with an empty folder down.
#
#   lumio_delay_import(TARGET DLL FUNCTION...)   an interface library that links the listed
#                                                functions of DLL delay-loaded
#
# Only the listed functions are in the delay import library, so a call of any other function of
# DLL fails at link time rather than at run time. The library is made by dlltool at build time
# from a module definition that changes only when the list or the toolchain's import library
# does. The loader helper, __delayLoadHelper2, is MinGW-w64's (libmingwex, linked anyway).
#
# The program calls most of these functions through their __imp_ address slots, as the SDK
# headers declare them. A slot's initial value is the function's load stub in the library's
# .text, and ld's section garbage collection does not follow references out of .idata: the stub
# would be dropped and the slot left null. Each stub's symbol is therefore linked as undefined
# (-u), which keeps its section.

find_program(LUMIO_DLLTOOL NAMES ${TOOLCHAIN_PREFIX}-dlltool REQUIRED)

function(lumio_delay_import target dll)
  string(TOLOWER ${dll} name)
  string(REGEX REPLACE "\\.dll$" "" name ${name})
  find_library(LUMIO_IMPORT_${name} NAMES lib${name}.a REQUIRED NO_CACHE)
  execute_process(COMMAND ${CMAKE_NM} ${LUMIO_IMPORT_${name}} OUTPUT_VARIABLE symbols
                  COMMAND_ERROR_IS_FATAL ANY)
  # "00000000 I __imp__ShellExecuteExW@4" (i686: a leading underscore, stdcall decoration) or
  # "00000000 I __imp_ShellExecuteExW" (x86_64).
  if(CMAKE_SYSTEM_PROCESSOR STREQUAL "i686")
    set(c_prefix "_")
  else()
    set(c_prefix "")
  endif()
  set(def "LIBRARY ${dll}\nEXPORTS\n")
  set(keep)
  foreach(function IN LISTS ARGN)
    if(NOT symbols MATCHES " I __imp_${c_prefix}(${function}(@[0-9]+)?)\n")
      message(FATAL_ERROR "lib${name}.a imports no ${function}")
    endif()
    string(APPEND def "${CMAKE_MATCH_1}\n")
    list(APPEND keep "-Wl,-u,${c_prefix}${CMAKE_MATCH_1}")
  endforeach()
  set(dir ${CMAKE_BINARY_DIR}/delay-imports)
  set(library ${dir}/lib${name}_delay.a)
  file(CONFIGURE OUTPUT ${dir}/${name}.def CONTENT "${def}")
  # -k: the DLL's names are undecorated, though i686 code calls them as Name@N.
  add_custom_command(OUTPUT ${library}
    COMMAND ${LUMIO_DLLTOOL} -k --input-def ${dir}/${name}.def --dllname ${dll}
            --output-delaylib ${library}
    DEPENDS ${dir}/${name}.def ${LUMIO_IMPORT_${name}} VERBATIM)
  add_custom_target(${target}_library DEPENDS ${library})
  add_library(${target} INTERFACE)
  add_dependencies(${target} ${target}_library)
  target_link_libraries(${target} INTERFACE ${library})
  target_link_options(${target} INTERFACE ${keep})
endfunction()
