# Plays one autoplayed race of the real game in a window under a virtual X display with software OpenGL,
# with screenshots in the lobby, mid-race, in the climax (during its jump and with its beams) and on the
# result view, and at the same time an infinite run into its interlude (two frames in a row); checks each
# with the PNG probe. The PNGs stay in OUT_DIR as artefacts of the build tree.
#
#   cmake -DEXE=<tempodrive> -DPROBE=<tempodrive_png_probe> -DOUT_DIR=<dir> -P GameRaceScreenshots.cmake
include(${CMAKE_CURRENT_LIST_DIR}/WindowTestCommon.cmake)
window_test_require(GameRaceScreenshots.cmake EXE PROBE OUT_DIR)

window_test_need_xvfb()

file(REMOVE_RECURSE "${OUT_DIR}")
file(MAKE_DIRECTORY "${OUT_DIR}")
set(shot "${OUT_DIR}/race.png")
# The tutorial song's climax jump is about 30.5 s into the race and its beams run to about 47 s.
file(WRITE "${OUT_DIR}/climax.json" "{\"actions\": [
  {\"state\": \"GameRunningState\", \"after\": 30.6, \"screenshot\": \"${OUT_DIR}/climax-jump.png\"},
  {\"state\": \"GameRunningState\", \"after\": 36.0, \"screenshot\": \"${OUT_DIR}/climax-beams.png\"}
]}
")
# The infinite run stops in its interlude, which lays road pieces over the end slab of the song before:
# two frames in a row show the road the same (no depth fighting flickering between them) bar the
# movement of the lane dashes.
file(WRITE "${OUT_DIR}/interlude.json" "{\"actions\": [
  {\"state\": \"GameInterludeState\", \"after\": 0.6, \"screenshot\": \"${OUT_DIR}/interlude.png\", \"frames\": 2},
  {\"state\": \"GameInterludeState\", \"after\": 1.0, \"quit\": true}
]}
")
# Both games run at once, each on its own virtual display, so the test lasts one song rather than two: a
# pipeline's commands run side by side (the infinite run writes its output to a file, so it never waits
# on the pipe).
execute_process(
  COMMAND sh -c "exec \"$0\" \"$@\" > \"${OUT_DIR}/infinite.log\" 2>&1"
          ${CMAKE_COMMAND} -E env LIBGL_ALWAYS_SOFTWARE=1 ALSOFT_DRIVERS=null --unset=SDL_VIDEODRIVER
          ${XVFB_RUN} -a -s "-screen 0 1080x2340x24"
          ${EXE} --autoplay --mode infinite --seed 7 --data-dir ${OUT_DIR}/data-infinite
                 --script ${OUT_DIR}/interlude.json --max-seconds 120
  COMMAND ${CMAKE_COMMAND} -E env LIBGL_ALWAYS_SOFTWARE=1 ALSOFT_DRIVERS=null --unset=SDL_VIDEODRIVER
          ${XVFB_RUN} -a -s "-screen 0 1080x2340x24"
          ${EXE} --autoplay --races 1 --seed 7 --data-dir ${OUT_DIR}/data --report ${OUT_DIR}/report.json
                 --screenshot ${shot} --screenshot-at "scene:Game+90,25s,exit" --script ${OUT_DIR}/climax.json
  RESULTS_VARIABLE run_statuses
  OUTPUT_VARIABLE run_out
  ERROR_VARIABLE run_err
  TIMEOUT 240)
list(GET run_statuses 0 infinite_status)
list(GET run_statuses 1 run_status)
file(READ "${OUT_DIR}/infinite.log" infinite_out)
if(NOT run_status EQUAL 0)
  message("${run_out}${run_err}")
  message(FATAL_ERROR "the game failed under xvfb-run (status ${run_status})")
endif()
if(NOT infinite_status EQUAL 0)
  message("${infinite_out}")
  message(FATAL_ERROR "the infinite run failed under xvfb-run (status ${infinite_status})")
endif()

# The score digits sit bright in the top middle of the HUD (white, or gold while a pickup's score pops);
# the road fills the lower half with colour.
set(lobby_args --size 540,1170 --not-blank --colours 48)
set(race_args --size 540,1170 --not-blank --colours 64 --bright 0.36,0.02,0.64,0.085,0.04)
set(result_args --size 540,1170 --not-blank)
foreach(pair "1;lobby_args" "2;race_args" "3;result_args")
  list(GET pair 0 index)
  list(GET pair 1 args_var)
  window_test_check_screenshot("${OUT_DIR}/race-${index}.png" "${run_out}${run_err}" ${${args_var}})
endforeach()

# The climax never hides the car or the lanes: the middle of the screen, where the car drives and the
# centre lane runs, keeps its detail (an opaque beam over it leaves a handful of colours), and the road
# below and ahead of the car keeps its bright lines and edges (the jump once flew over a black void).
foreach(png climax-jump climax-beams)
  set(file "${OUT_DIR}/${png}.png")
  if(NOT EXISTS "${file}")
    message("${run_out}${run_err}")
    message(FATAL_ERROR "no screenshot was written to ${file}")
  endif()
  execute_process(COMMAND ${PROBE} ${file} --size 540,1170 --detail 0.44,0.34,0.56,0.60,24
                          --bright 0.20,0.55,0.80,0.85,0.015
    RESULT_VARIABLE probe_status OUTPUT_VARIABLE probe_out ERROR_VARIABLE probe_err)
  message("${file}:\n${probe_out}${probe_err}")
  if(NOT probe_status EQUAL 0)
    message(FATAL_ERROR "the climax screenshot ${file} hides the car or the lanes")
  endif()
endforeach()

foreach(png interlude-1 interlude-2)
  if(NOT EXISTS "${OUT_DIR}/${png}.png")
    message("${infinite_out}")
    message(FATAL_ERROR "no screenshot was written to ${OUT_DIR}/${png}.png")
  endif()
endforeach()
execute_process(COMMAND ${PROBE} ${OUT_DIR}/interlude-2.png --size 540,1170 --not-blank
                        --same ${OUT_DIR}/interlude-1.png,0.15,0.62,0.85,0.95,0.12
  RESULT_VARIABLE probe_status OUTPUT_VARIABLE probe_out ERROR_VARIABLE probe_err)
message("${OUT_DIR}/interlude-2.png:\n${probe_out}${probe_err}")
if(NOT probe_status EQUAL 0)
  message(FATAL_ERROR "the interlude's road differs between two frames in a row")
endif()
