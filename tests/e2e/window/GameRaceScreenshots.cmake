# Plays one autoplayed race of the real game in a window under a virtual X display with software OpenGL,
# takes screenshots in the lobby, mid-race and on the result view, and checks each with the PNG probe.
# The PNGs stay in OUT_DIR as artefacts of the build tree.
#
#   cmake -DEXE=<tempodrive> -DPROBE=<tempodrive_png_probe> -DOUT_DIR=<dir> -P GameRaceScreenshots.cmake
foreach(var EXE PROBE OUT_DIR)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "GameRaceScreenshots.cmake needs -D${var}=...")
  endif()
endforeach()

find_program(XVFB_RUN xvfb-run)
if(NOT XVFB_RUN)
  message("SKIPPED: xvfb-run not found (packages xvfb and xauth, see scripts/install-deps.sh)")
  return()
endif()

file(REMOVE_RECURSE "${OUT_DIR}")
file(MAKE_DIRECTORY "${OUT_DIR}")
set(shot "${OUT_DIR}/race.png")
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env LIBGL_ALWAYS_SOFTWARE=1 ALSOFT_DRIVERS=null --unset=SDL_VIDEODRIVER
          ${XVFB_RUN} -a -s "-screen 0 1080x2340x24"
          ${EXE} --autoplay --races 1 --seed 7 --data-dir ${OUT_DIR}/data --report ${OUT_DIR}/report.json
                 --screenshot ${shot} --screenshot-at "scene:Game+90,25s,exit"
  RESULT_VARIABLE run_status
  OUTPUT_VARIABLE run_out
  ERROR_VARIABLE run_err
  TIMEOUT 240)
if(NOT run_status EQUAL 0)
  message("${run_out}${run_err}")
  message(FATAL_ERROR "the game failed under xvfb-run (status ${run_status})")
endif()

# The score digits sit white in the top middle of the HUD; the road fills the lower half with colour.
set(lobby_args --size 540,1170 --not-blank --colours 48)
set(race_args --size 540,1170 --not-blank --colours 64 --ink 0.30,0.02,0.70,0.085,FFFFFF,0.02,0.7)
set(result_args --size 540,1170 --not-blank)
foreach(pair "1;lobby_args" "2;race_args" "3;result_args")
  list(GET pair 0 index)
  list(GET pair 1 args_var)
  set(png "${OUT_DIR}/race-${index}.png")
  if(NOT EXISTS "${png}")
    message("${run_out}${run_err}")
    message(FATAL_ERROR "no screenshot was written to ${png}")
  endif()
  execute_process(COMMAND ${PROBE} ${png} ${${args_var}}
    RESULT_VARIABLE probe_status OUTPUT_VARIABLE probe_out ERROR_VARIABLE probe_err)
  message("${png}:\n${probe_out}${probe_err}")
  if(NOT probe_status EQUAL 0)
    message(FATAL_ERROR "the screenshot ${png} does not show what was expected")
  endif()
endforeach()
