cmake_minimum_required(VERSION 3.25)
# Fails when a source file includes a header of a layer its own layer may not see. The layers, lowest
# first, and the layers each one may include besides itself:
#   engine    -
#   framework engine
#   sdk       engine framework
#   data      engine framework sdk
#   race      engine framework sdk data
#   screens   engine framework sdk data race
#   app       engine framework sdk data race screens
# Every quoted include that starts with a folder of the repository counts (tests, tools and bench too,
# which no layer may include). Prints the include count of every layer pair.
set(layers engine framework sdk data race screens app)
set(folders ${layers} tests tools bench game cmake)
set(allowed_engine "")
set(allowed_framework engine)
set(allowed_sdk engine framework)
set(allowed_data engine framework sdk)
set(allowed_race engine framework sdk data)
set(allowed_screens engine framework sdk data race)
set(allowed_app engine framework sdk data race screens)

list(JOIN folders "|" folder_pattern)
set(bad "")
set(report "")
foreach(from ${layers})
  foreach(to ${folders})
    set(count_${to} 0)
  endforeach()
  file(GLOB_RECURSE files ${ROOT}/${from}/*.h ${ROOT}/${from}/*.hpp ${ROOT}/${from}/*.cpp ${ROOT}/${from}/*.inl)
  foreach(f ${files})
    file(STRINGS ${f} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"(${folder_pattern})/")
    foreach(line ${lines})
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([a-z]+)/.*$" "\\1" to "${line}")
      math(EXPR count_${to} "${count_${to}} + 1")
      if(NOT to STREQUAL from AND NOT to IN_LIST allowed_${from})
        file(RELATIVE_PATH rel ${ROOT} ${f})
        string(STRIP "${line}" line)
        list(APPEND bad "  ${rel}: ${line}")
      endif()
    endforeach()
  endforeach()
  foreach(to ${folders})
    if(NOT to STREQUAL from AND count_${to} GREATER 0)
      string(APPEND report "  ${from} -> ${to}: ${count_${to}}\n")
    endif()
  endforeach()
endforeach()
message(STATUS "Includes per layer pair:\n${report}")
if(bad)
  list(JOIN bad "\n" bad)
  message(FATAL_ERROR "Includes against the layer order:\n${bad}")
endif()
