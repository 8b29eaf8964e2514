# Runs an xdotool script of this folder (SCRIPT: KeyboardWindow.sh, TouchWindow.sh) under a virtual X
# display: it drives the game in its real window with X key and mouse events.
#
#   cmake -DSCRIPT=<name.sh> -DEXE=<tempodrive> -DOUT_DIR=<dir> -P XdotoolWindow.cmake
foreach(var SCRIPT EXE OUT_DIR)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "XdotoolWindow.cmake needs -D${var}=...")
  endif()
endforeach()
find_program(XVFB_RUN xvfb-run)
find_program(XDOTOOL xdotool)
if(NOT XVFB_RUN OR NOT XDOTOOL)
  message("SKIPPED: xvfb-run or xdotool not found (see scripts/install-deps.sh)")
  return()
endif()
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=SDL_VIDEODRIVER
          ${XVFB_RUN} -a -s "-screen 0 1080x2340x24"
          bash ${CMAKE_CURRENT_LIST_DIR}/${SCRIPT} ${EXE} ${OUT_DIR}
  RESULT_VARIABLE status
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err
  TIMEOUT 600)
message("${out}${err}")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the window run of ${SCRIPT} failed (status ${status})")
endif()
