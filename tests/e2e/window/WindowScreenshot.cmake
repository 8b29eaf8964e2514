# Starts a windowed executable under a virtual X display with software OpenGL, lets it draw a number of
# frames, takes a screenshot and checks the picture with the PNG probe.
#
#   cmake -DEXE=<program> -DPROBE=<tempodrive_png_probe> -DOUT=<file.png> [-DFRAMES=30]
#         [-DEXTRA_ARGS="a;b"] [-DPROBE_ARGS="--not-blank;--expect;0.5,0.5,FF0000"] -P WindowScreenshot.cmake
#
# Without xvfb-run the check cannot run; it prints SKIPPED (the test's skip expression) and succeeds.
include(${CMAKE_CURRENT_LIST_DIR}/WindowTestCommon.cmake)
window_test_require(WindowScreenshot.cmake EXE PROBE OUT)
if(NOT DEFINED FRAMES)
  set(FRAMES 30)
endif()

window_test_need_xvfb()

file(REMOVE "${OUT}")
get_filename_component(out_dir "${OUT}" DIRECTORY)
file(MAKE_DIRECTORY "${out_dir}")
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env LIBGL_ALWAYS_SOFTWARE=1 --unset=SDL_VIDEODRIVER
          ${XVFB_RUN} -a -s "-screen 0 1080x2340x24"
          ${EXE} --frames ${FRAMES} --screenshot ${OUT} ${EXTRA_ARGS}
  RESULT_VARIABLE run_status
  OUTPUT_VARIABLE run_out
  ERROR_VARIABLE run_err
  TIMEOUT 120)
message("${run_out}${run_err}")
if(NOT run_status EQUAL 0)
  message(FATAL_ERROR "the program failed under xvfb-run (status ${run_status})")
endif()
if(NOT EXISTS "${OUT}")
  message(FATAL_ERROR "no screenshot was written to ${OUT}")
endif()

execute_process(
  COMMAND ${PROBE} ${OUT} ${PROBE_ARGS}
  RESULT_VARIABLE probe_status
  OUTPUT_VARIABLE probe_out
  ERROR_VARIABLE probe_err)
message("${probe_out}${probe_err}")
if(NOT probe_status EQUAL 0)
  message(FATAL_ERROR "the screenshot ${OUT} does not show what was expected")
endif()
