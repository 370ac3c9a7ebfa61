# The shipped build (preset win32, LUMIO_SHIPPED on) is built for size. Its build type is
# MinSizeRel (-Os; tarvo.exe 30 KiB smaller than with -O3). Besides:
#   lumio_build_for_size()          for the targets added after it: one section per function and
#                                   datum, unreferenced sections dropped at link (3 KiB). Link-time
#                                   optimisation (15 KiB more) is off: GCC 12 stops with an
#                                   internal compiler error on the program's code (symtab.cc:2494)
#   lumio_shipped_executable(T)     strips T, writes its link map T.map beside it (read by the
#                                   size check) and leaves std::terminate's printer out (60 KiB)
# Elsewhere both do nothing. The figures are tarvo.exe's when the options were chosen.

if(NOT (LUMIO_SHIPPED AND WIN32))
  macro(lumio_build_for_size)
  endmacro()
  function(lumio_shipped_executable target)
  endfunction()
  return()
endif()

macro(lumio_build_for_size)
  add_compile_options(-ffunction-sections -fdata-sections)
  add_link_options(-Wl,--gc-sections)
endmacro()

if(CMAKE_SYSTEM_PROCESSOR STREQUAL "i686")
  set(LUMIO_SYMBOL_PREFIX "_")   # i686 C symbols carry a leading underscore
else()
  set(LUMIO_SYMBOL_PREFIX "")
endif()

function(lumio_shipped_executable target)
  # libstdc++'s default terminate handler prints the pending exception's demangled type name to
  # stderr, which a GUI program does not have; it brings the demangler and a printf along. Bound
  # to abort, std::terminate ends the process at once, as it does anyway after printing.
  set(handler ${LUMIO_SYMBOL_PREFIX}_ZN9__gnu_cxx27__verbose_terminate_handlerEv)
  target_link_options(${target} PRIVATE -s
    -Wl,--defsym,${handler}=${LUMIO_SYMBOL_PREFIX}abort
    -Wl,-Map,$<TARGET_FILE_DIR:${target}>/$<TARGET_FILE_BASE_NAME:${target}>.map)
endfunction()
