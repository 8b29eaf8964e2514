# The home screen, the song list and both garages of the real game in a window under a virtual X display
# with software OpenGL. A headless run first plays the tutorial race (the lobby's song-list and garage
# buttons show from the second race on); the window run then races, goes home, takes the home song page,
# the garage with its turntable and the setting page, starts the first row's song and takes the side
# garage and the song list over the lobby. Each PNG is checked with the probe and kept in OUT_DIR.
#
#   cmake -DEXE=<tempodrive> -DPROBE=<tempodrive_png_probe> -DOUT_DIR=<dir> -P HomeScreenshots.cmake
include(${CMAKE_CURRENT_LIST_DIR}/WindowTestCommon.cmake)
window_test_require(HomeScreenshots.cmake EXE PROBE OUT_DIR)

window_test_need_xvfb()

file(REMOVE_RECURSE "${OUT_DIR}")
file(MAKE_DIRECTORY "${OUT_DIR}")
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

file(WRITE "${OUT_DIR}/shots.json" "{\"actions\": [
  {\"state\": \"GameReadyState\", \"after\": 2, \"touch\": [0.5, 0.72]},
  {\"view\": \"SettlementView\", \"after\": 0.6, \"click\": \"Main/BtnClose\"},
  {\"view\": \"HomeView\", \"after\": 3, \"screenshot\": \"${OUT_DIR}/home-songs.png\"},
  {\"view\": \"HomeView\", \"after\": 3.5, \"click\": \"TabBar/VehiclePageToggle\"},
  {\"view\": \"HomeView\", \"after\": 6, \"screenshot\": \"${OUT_DIR}/home-garage.png\"},
  {\"view\": \"HomeView\", \"after\": 6.2, \"click\": \"TabBar/SettingPageToggle\"},
  {\"view\": \"HomeView\", \"after\": 6.8, \"screenshot\": \"${OUT_DIR}/home-settings.png\"},
  {\"view\": \"HomeView\", \"after\": 7, \"click\": \"TabBar/MusicPageToggle\"},
  {\"view\": \"HomeView\", \"after\": 8, \"click\": \"Pages/MusicPage/List/Content/ObjMusicItem/BtnStart\"},
  {\"view\": \"LoadingView\", \"after\": 7, \"click\": \"Menu/BtnVehicleSkin\", \"in\": \"GameView\"},
  {\"view\": \"VehicleEditView\", \"after\": 2, \"screenshot\": \"${OUT_DIR}/side-garage.png\"},
  {\"view\": \"VehicleEditView\", \"after\": 2.5, \"click\": \"Main/BtnClose\"},
  {\"view\": \"VehicleEditView\", \"after\": 4, \"click\": \"Menu/BtnMusicList\", \"in\": \"GameView\"},
  {\"view\": \"MusicListView\", \"after\": 2, \"screenshot\": \"${OUT_DIR}/song-list.png\"},
  {\"view\": \"MusicListView\", \"after\": 3, \"quit\": true}
]}")
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env LIBGL_ALWAYS_SOFTWARE=1 ALSOFT_DRIVERS=null --unset=SDL_VIDEODRIVER
          ${XVFB_RUN} -a -s "-screen 0 1080x2340x24"
          ${EXE} --script ${OUT_DIR}/shots.json --seed 7 --data-dir ${OUT_DIR}/data --report ${OUT_DIR}/report.json
  RESULT_VARIABLE run_status OUTPUT_VARIABLE run_out ERROR_VARIABLE run_err TIMEOUT 420)
if(NOT run_status EQUAL 0)
  message("${run_out}${run_err}")
  message(FATAL_ERROR "the game failed under xvfb-run (status ${run_status})")
endif()

foreach(name home-songs home-garage home-settings side-garage song-list)
  window_test_check_screenshot("${OUT_DIR}/${name}.png" "${run_out}${run_err}")
endforeach()
