# The player's own music in the real game in a window under a virtual X display: a song dropped into the
# data folder's MyMusic/ is imported by the start-up scan while the first race runs; the song list's
# "My music" tab then lists it with its "Adjust beats" button, which opens the beat fix on it. Each PNG is
# checked with the probe and kept in OUT_DIR.
#
#   cmake -DEXE=<tempodrive> -DPROBE=<tempodrive_png_probe> -DASSETS=<generated-assets> -DOUT_DIR=<dir>
#         -P MyMusicScreenshots.cmake
include(${CMAKE_CURRENT_LIST_DIR}/WindowTestCommon.cmake)
window_test_require(MyMusicScreenshots.cmake EXE PROBE ASSETS OUT_DIR)

window_test_need_xvfb()

file(REMOVE_RECURSE "${OUT_DIR}")
file(MAKE_DIRECTORY "${OUT_DIR}/data/MyMusic")
# The tutorial race first: the lobby's song-list button shows from the second race on.
file(WRITE "${OUT_DIR}/first.json" [=[{"actions": [
  {"state": "GameReadyState", "after": 1, "touch": [0.5, 0.72]},
  {"view": "SettlementView", "after": 0.6, "click": "Main/BtnClose"},
  {"view": "HomeView", "after": 1, "quit": true}
]}]=])
execute_process(
  COMMAND ${EXE} --headless --script ${OUT_DIR}/first.json --seed 7 --data-dir ${OUT_DIR}/data
          --max-seconds 600 --report ${OUT_DIR}/first-report.json
  RESULT_VARIABLE first_status OUTPUT_VARIABLE first_out ERROR_VARIABLE first_err TIMEOUT 120)
if(NOT first_status EQUAL 0)
  message("${first_out}${first_err}")
  message(FATAL_ERROR "the headless first race failed (status ${first_status})")
endif()

file(COPY_FILE "${ASSETS}/GLOBAL/HOT03.mp3" "${OUT_DIR}/data/MyMusic/Late Night (demo).mp3")
file(WRITE "${OUT_DIR}/shots.json" "{\"actions\": [
  {\"view\": \"RecommendVehicleView\", \"after\": 0.5, \"click\": \"Main/BtnCancel\", \"repeat\": true},
  {\"state\": \"GameReadyState\", \"after\": 3, \"touch\": [0.5, 0.72]},
  {\"view\": \"SettlementView\", \"after\": 0.6, \"click\": \"Main/BtnClose\"},
  {\"view\": \"HomeView\", \"after\": 3, \"click\": \"Pages/MusicPage/List/Content/ObjMusicItem/BtnStart\"},
  {\"view\": \"LoadingView\", \"after\": 7, \"click\": \"Menu/BtnMusicList\", \"in\": \"GameView\"},
  {\"view\": \"MusicListView\", \"after\": 2, \"click\": \"Main/Tabs/TogMyMusic\"},
  {\"view\": \"MusicListView\", \"after\": 6, \"screenshot\": \"${OUT_DIR}/my-music.png\"},
  {\"view\": \"MusicListView\", \"after\": 7, \"click\": \"Main/List/Content/ObjMusicItem/BtnAdjust\"},
  {\"view\": \"AdjustBeatsView\", \"after\": 2, \"click\": \"Main/BtnPlay\"},
  {\"view\": \"AdjustBeatsView\", \"after\": 4, \"screenshot\": \"${OUT_DIR}/adjust-beats.png\"},
  {\"view\": \"AdjustBeatsView\", \"after\": 5, \"quit\": true}
]}")
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env LIBGL_ALWAYS_SOFTWARE=1 ALSOFT_DRIVERS=null --unset=SDL_VIDEODRIVER
          ${XVFB_RUN} -a -s "-screen 0 1080x2340x24"
          ${EXE} --script ${OUT_DIR}/shots.json --seed 7 --data-dir ${OUT_DIR}/data --report ${OUT_DIR}/report.json
  RESULT_VARIABLE run_status OUTPUT_VARIABLE run_out ERROR_VARIABLE run_err TIMEOUT 480)
if(NOT run_status EQUAL 0)
  message("${run_out}${run_err}")
  message(FATAL_ERROR "the game failed under xvfb-run (status ${run_status})")
endif()
if(NOT run_out MATCHES "script-quit")
  message("${run_out}${run_err}")
  message(FATAL_ERROR "the run did not reach the beat fix of the imported song")
endif()

foreach(name my-music adjust-beats)
  set(png "${OUT_DIR}/${name}.png")
  if(NOT EXISTS "${png}")
    message("${run_out}${run_err}")
    message(FATAL_ERROR "no screenshot was written to ${png}")
  endif()
  execute_process(COMMAND ${PROBE} ${png} --size 540,1170 --not-blank --colours 48
    RESULT_VARIABLE probe_status OUTPUT_VARIABLE probe_out ERROR_VARIABLE probe_err)
  message("${png}:\n${probe_out}${probe_err}")
  if(NOT probe_status EQUAL 0)
    message(FATAL_ERROR "the screenshot ${png} does not show what was expected")
  endif()
endforeach()
