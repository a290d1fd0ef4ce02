# Corvana.exe's import table against the reviewed list beside this file, and
# its subsystem and OS version: the program must start on Windows 5.2 x64,
# whose loader refuses an image that imports a function its DLLs lack.
# Run as cmake -DOBJDUMP=<objdump> -DEXE=<Corvana.exe> -DLIST=<list> -P ProgramImports.cmake.
cmake_minimum_required(VERSION 3.20)
foreach(var OBJDUMP EXE LIST)
  if(NOT ${var})
    message(FATAL_ERROR "${var} is not given")
  endif()
endforeach()

# The tests run under a Japanese locale: objdump's headings in English.
set(ENV{LC_ALL} C)
set(ENV{LANGUAGE} "")
execute_process(COMMAND "${OBJDUMP}" -p "${EXE}" OUTPUT_VARIABLE dump ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${OBJDUMP} -p ${EXE} failed (${rc}): ${err}")
endif()

include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/TextLines.cmake)
text_to_lines(dump)

set(faults 0)

# The loader refuses an image whose subsystem version is above the system's.
foreach(field MajorSubsystemVersion MinorSubsystemVersion MajorOSystemVersion MinorOSystemVersion)
  set(value_${field} "")
  foreach(line IN LISTS dump)
    if(line MATCHES "^${field}[ \t]+([0-9]+)")
      set(value_${field} "${CMAKE_MATCH_1}")
      break()
    endif()
  endforeach()
endforeach()
foreach(pair "Subsystem;MajorSubsystemVersion;MinorSubsystemVersion" "OS;MajorOSystemVersion;MinorOSystemVersion")
  list(GET pair 0 what)
  list(GET pair 1 major)
  list(GET pair 2 minor)
  set(version "${value_${major}}.${value_${minor}}")
  if(NOT version STREQUAL "5.2")
    message(SEND_ERROR "${what} version of ${EXE} is '${version}', not 5.2: "
                       "it must stay 5.2, the oldest system the program starts on (Windows XP x64 / "
                       "Server 2003 x64): the link options of the Corvana target in CMakeLists.txt")
    math(EXPR faults "${faults} + 1")
  endif()
endforeach()

# The import tables: a "DLL Name:" line, then one line a function,
# "<address> <hint> <name>" (a bare ordinal names itself <none>).
set(imports "")
set(in_imports FALSE)
set(dll "")
foreach(line IN LISTS dump)
  if(line MATCHES "^The Import Tables")
    set(in_imports TRUE)
  elseif(line MATCHES "^The ")
    set(in_imports FALSE)
    set(dll "")
  elseif(in_imports AND line MATCHES "^[ \t]*DLL Name: (.+)$")
    string(STRIP "${CMAKE_MATCH_1}" dll)
    string(TOLOWER "${dll}" dll)
  elseif(in_imports AND NOT dll STREQUAL "" AND line MATCHES "^\t[0-9a-fA-F]+[ \t]+([0-9]+)[ \t]+(.+)$")
    set(hint "${CMAKE_MATCH_1}")
    string(STRIP "${CMAKE_MATCH_2}" name)
    if(name STREQUAL "<none>")
      set(name "ordinal-${hint}")
    endif()
    list(APPEND imports "${dll} ${name}")
  endif()
endforeach()
list(REMOVE_DUPLICATES imports)
list(LENGTH imports count)
if(count EQUAL 0)
  message(FATAL_ERROR "no imports read from ${EXE}: the output of ${OBJDUMP} -p was not understood")
endif()

# The reviewed list: "dll function" a line, # starts a comment.
file(STRINGS "${LIST}" listed_lines)
set(listed "")
foreach(line IN LISTS listed_lines)
  string(REGEX REPLACE "#.*$" "" line "${line}")
  string(STRIP "${line}" line)
  string(REGEX REPLACE "[ \t]+" " " line "${line}")
  if(NOT line STREQUAL "")
    list(APPEND listed "${line}")
  endif()
endforeach()

set(new "")
foreach(import IN LISTS imports)
  list(FIND listed "${import}" at)
  if(at LESS 0)
    list(APPEND new "${import}")
  endif()
endforeach()
list(SORT new)
if(new)
  list(LENGTH new n)
  string(REPLACE ";" "\n  " shown "${new}")
  message(SEND_ERROR "${EXE} imports ${n} function(s) not in the reviewed list ${LIST}:\n  ${shown}\n"
                     "Windows XP x64 / Server 2003 x64 (5.2) refuses to start a program that imports a "
                     "function its DLLs lack. Add a line to the list only after checking that the function "
                     "exists in 5.2 x64 (its documented minimum is Windows XP / Server 2003 or earlier; for "
                     "msvcrt.dll, the msvcrt.dll of XP/2003 x64 exports it); otherwise bind it at run time "
                     "with GetProcAddress (platform/BindProc.h) behind the version check.")
  math(EXPR faults "${faults} + 1")
endif()

if(faults GREATER 0)
  message(FATAL_ERROR "${EXE}: ${faults} fault(s)")
endif()
message(STATUS "${EXE}: subsystem and OS version 5.2, ${count} imports, all in the reviewed list")
