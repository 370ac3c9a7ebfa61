# Delay-loaded system libraries for the Windows builds: a DLL that the program needs only for
# some commands (launching, a dialog, painting a button's glyph) is loaded at the first call of
# one of its functions instead of at start-up, which keeps the start-up time and working set of
# a bar with an empty folder down.
#
#   lumio_delay_import(VAR NAME DLL)   sets VAR to a delay import library for DLL, which exports
#                                      the functions of the toolchain's import library libNAME.a
#
# The library is made at configure time by dlltool from a module definition listing every
# function that libNAME.a imports (read with nm); the linker takes only the ones the program
# calls. The loader helper, __delayLoadHelper2, is MinGW-w64's (libmingwex, linked anyway).

find_program(LUMIO_DLLTOOL NAMES ${TOOLCHAIN_PREFIX}-dlltool REQUIRED)

function(lumio_delay_import var name dll)
  find_library(LUMIO_IMPORT_${name} NAMES lib${name}.a REQUIRED NO_CACHE)
  execute_process(COMMAND ${CMAKE_NM} ${LUMIO_IMPORT_${name}} OUTPUT_VARIABLE symbols
                  COMMAND_ERROR_IS_FATAL ANY)
  # "00000000 I __imp__ShellExecuteExW@4" (i686, decorated) or "... I __imp_ShellExecuteExW".
  if(CMAKE_SYSTEM_PROCESSOR STREQUAL "i686")
    set(imp_prefix "__imp__")   # i686 C symbols carry a leading underscore
  else()
    set(imp_prefix "__imp_")
  endif()
  string(REGEX MATCHALL " I ${imp_prefix}[A-Za-z0-9_@?$]+" imports "${symbols}")
  list(REMOVE_DUPLICATES imports)
  set(def "LIBRARY ${dll}\nEXPORTS\n")
  foreach(import IN LISTS imports)
    string(REPLACE " I ${imp_prefix}" "" function "${import}")
    string(APPEND def "${function}\n")
  endforeach()
  set(dir ${CMAKE_BINARY_DIR}/delay-imports)
  file(WRITE ${dir}/${name}.def "${def}")
  set(library ${dir}/lib${name}_delay.a)
  # -k: the DLL's names are undecorated, though i686 code calls them as Name@N.
  execute_process(COMMAND ${LUMIO_DLLTOOL} -k --input-def ${dir}/${name}.def --dllname ${dll}
                          --output-delaylib ${library}
                  COMMAND_ERROR_IS_FATAL ANY)
  set(${var} ${library} PARENT_SCOPE)
endfunction()
