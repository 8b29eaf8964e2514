# Plays one autoplayed race of the real game in a window under a virtual X display with OpenAL writing
# what it plays to a WAV file, then measures with syncmeter where the pickup sounds are heard against
# their beats. Only what machine noise cannot move is asserted: the median within +-15 ms. With PAUSE_AT
# a player pauses PAUSE_AT seconds into the race for about a second, the window losing focus meanwhile
# (RaceSyncPause.sh); EXTRA passes options, such as a stall of the main thread.
#
#   cmake -DEXE=<tempodrive> -DMETER=<syncmeter> -DASSETS=<generated-assets> -DOUT_DIR=<dir>
#         [-DSONG=IDS01] [-DPAUSE_AT=40] [-DEXTRA=--stall-at;20] -P RaceSync.cmake
include(${CMAKE_CURRENT_LIST_DIR}/WindowTestCommon.cmake)
window_test_require(RaceSync.cmake EXE METER ASSETS OUT_DIR)
if(NOT DEFINED SONG)
  set(SONG IDS01)
endif()
# The song's audio, in whichever region folder the build put it.
file(GLOB song_file "${ASSETS}/*/${SONG}.mp3")
if(NOT song_file)
  message(FATAL_ERROR "no ${SONG}.mp3 under ${ASSETS}")
endif()
list(GET song_file 0 song_file)

window_test_need_xvfb()
set(run_prefix)
if(DEFINED PAUSE_AT)
  find_program(XDOTOOL xdotool)
  if(NOT XDOTOOL)
    message("SKIPPED: xvfb-run or xdotool not found (see scripts/install-deps.sh)")
    return()
  endif()
  set(run_prefix bash ${CMAKE_CURRENT_LIST_DIR}/RaceSyncPause.sh ${PAUSE_AT} ${OUT_DIR}/game.log)
endif()

file(REMOVE_RECURSE "${OUT_DIR}")
file(MAKE_DIRECTORY "${OUT_DIR}")
file(WRITE "${OUT_DIR}/alsoft.conf" "[general]\ndrivers=wave\n[wave]\nfile=${OUT_DIR}/capture.wav\n")
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env LIBGL_ALWAYS_SOFTWARE=1 ALSOFT_DRIVERS=wave ALSOFT_CONF=${OUT_DIR}/alsoft.conf
          --unset=SDL_VIDEODRIVER
          ${XVFB_RUN} -a -s "-screen 0 1280x1024x24"
          ${run_prefix} ${EXE} --autoplay --races 1 --seed 7 --song ${SONG} --data-dir ${OUT_DIR}/data
                 --report ${OUT_DIR}/report.json ${EXTRA}
  RESULT_VARIABLE run_status
  OUTPUT_VARIABLE run_out
  ERROR_VARIABLE run_err
  TIMEOUT 400)
if(NOT run_status EQUAL 0)
  message("${run_out}${run_err}")
  message(FATAL_ERROR "the game failed under xvfb-run (status ${run_status})")
endif()

execute_process(
  COMMAND ${METER} --capture ${OUT_DIR}/capture.wav --song ${song_file}
          --sound ${ASSETS}/sfx/sfx_rhythm.wav --report ${OUT_DIR}/report.json --out ${OUT_DIR}/sync.json
          --max-median-ms 15
  RESULT_VARIABLE meter_status
  OUTPUT_VARIABLE meter_out
  ERROR_VARIABLE meter_err)
message("${meter_out}${meter_err}")
if(NOT meter_status EQUAL 0)
  message(FATAL_ERROR "syncmeter failed (status ${meter_status})")
endif()
