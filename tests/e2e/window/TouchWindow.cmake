# Runs TouchWindow.sh under a virtual X display: a player taps the race buttons in the game's real window.
#
#   cmake -DEXE=<tempodrive> -DOUT_DIR=<dir> -P TouchWindow.cmake
foreach(var EXE OUT_DIR)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "TouchWindow.cmake needs -D${var}=...")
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
          bash ${CMAKE_CURRENT_LIST_DIR}/TouchWindow.sh ${EXE} ${OUT_DIR}
  RESULT_VARIABLE status
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err
  TIMEOUT 600)
message("${out}${err}")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the touch window run failed (status ${status})")
endif()
