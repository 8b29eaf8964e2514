# The player's own music in the real game in a window under a virtual X display, in each of the three
# languages: a song dropped into the data folder's MyMusic/ is analysed by the start-up scan with the
# song list's "My music" tab open (its progress bar), then listed; its "Adjust beats" button opens the beat
# fix, where a tap before play, a few taps along the song, a save refused for too few taps, enough taps
# (on the space bar) and the save that closes the view are each photographed. Each PNG is checked with
# the probe and kept in OUT_DIR as <language>-<moment>.png.
#
#   cmake -DEXE=<tempodrive> -DPROBE=<tempodrive_png_probe> -DASSETS=<generated-assets> -DOUT_DIR=<dir>
#         -P MyMusicScreenshots.cmake
include(${CMAKE_CURRENT_LIST_DIR}/WindowTestCommon.cmake)
window_test_require(MyMusicScreenshots.cmake EXE PROBE ASSETS OUT_DIR)

window_test_need_xvfb()

file(REMOVE_RECURSE "${OUT_DIR}")
file(MAKE_DIRECTORY "${OUT_DIR}")
# A headless run on the language's data: two races first (the lobby's song-list button shows from the
# third on), then the language chosen in the settings.
function(headless name data)
  execute_process(
    COMMAND ${EXE} --headless ${ARGN} --seed 7 --data-dir ${data} --max-seconds 900
            --report ${OUT_DIR}/${name}-report.json
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
  if(NOT status EQUAL 0)
    message("${out}${err}")
    message(FATAL_ERROR "the headless run ${name} failed (status ${status})")
  endif()
endfunction()

# Taps at these seconds after the beat fix opened, as script actions: `deed` is a click on the TAP pad or
# the space bar (the pad keeps the keyboard focus).
function(taps out deed)
  set(actions "")
  foreach(at ${ARGN})
    string(APPEND actions "    {\"view\": \"AdjustBeatsView\", \"after\": ${at}, ${deed}},\n")
  endforeach()
  set(${out} "${actions}" PARENT_SCOPE)
endfunction()
taps(early_taps "\"click\": \"Main/BtnTap\"" 3.6 4.2 4.8)
taps(late_taps "\"key\": \"space\"" 6.0 6.6 7.2 7.8 8.4 9.0)

set(moments progress my-music adjust-first adjust-taps adjust-error adjust-ready saved)
foreach(language EN ZH TC)
  set(data "${OUT_DIR}/${language}-data")
  headless(${language}-races ${data} --autoplay --races 2)
  if(NOT language STREQUAL "EN")
    file(WRITE "${OUT_DIR}/${language}-language.json" "{\"actions\": [
      {\"view\": \"GameView\", \"after\": 2.5, \"click\": \"Menu/TopBar/BtnSetting\"},
      {\"view\": \"SettingView\", \"after\": 0.8, \"click\": \"Main/SettingPage/SettingPage/Rows/BtnLanguage\"},
      {\"view\": \"LanguageSettingView\", \"after\": 0.8, \"click\": \"Main/Toggles/${language}\"},
      {\"view\": \"LanguageSettingView\", \"after\": 1.4, \"click\": \"Main/BtnClose\"},
      {\"view\": \"LanguageSettingView\", \"after\": 2, \"quit\": true}
    ]}")
    headless(${language}-language ${data} --script ${OUT_DIR}/${language}-language.json)
  endif()

  file(MAKE_DIRECTORY "${data}/MyMusic")
  # Three songs: the scan lasts long enough to be seen, and the list shows more than one row.
  file(COPY_FILE "${ASSETS}/GLOBAL/HOT03.mp3" "${data}/MyMusic/Late Night (demo).mp3")
  file(COPY_FILE "${ASSETS}/GLOBAL/HOT05.mp3" "${data}/MyMusic/Sunset Run.mp3")
  file(COPY_FILE "${ASSETS}/GLOBAL/HOT06.mp3" "${data}/MyMusic/Zero Gravity.mp3")
  set(shot "${OUT_DIR}/${language}")
  set(row "Main/List/Content/ObjMusicItem")
  file(WRITE "${OUT_DIR}/${language}-shots.json" "{\"actions\": [
    {\"view\": \"RecommendVehicleView\", \"after\": 0.5, \"click\": \"Main/BtnCancel\", \"repeat\": true},
    {\"view\": \"GameView\", \"after\": 3, \"click\": \"Menu/BtnMusicList\"},
    {\"view\": \"MusicListView\", \"after\": 1, \"click\": \"Main/Tabs/TogMyMusic\"},
    {\"shown\": \"Main/MyMusicBar/Progress\", \"in\": \"MusicListView\", \"after\": 0.2, \"screenshot\": \"${shot}-progress.png\"},
    {\"shown\": \"${row}/BtnAdjust\", \"in\": \"MusicListView\", \"after\": 1, \"screenshot\": \"${shot}-my-music.png\"},
    {\"shown\": \"${row}/BtnAdjust\", \"in\": \"MusicListView\", \"after\": 1.5, \"click\": \"${row}/BtnAdjust\"},
    {\"view\": \"AdjustBeatsView\", \"after\": 1, \"click\": \"Main/BtnTap\"},
    {\"view\": \"AdjustBeatsView\", \"after\": 1.5, \"screenshot\": \"${shot}-adjust-first.png\"},
    {\"view\": \"AdjustBeatsView\", \"after\": 2, \"click\": \"Main/BtnPlay\"},
    {\"view\": \"AdjustBeatsView\", \"after\": 3, \"click\": \"Main/BtnLater\"},
${early_taps}    {\"view\": \"AdjustBeatsView\", \"after\": 5.1, \"screenshot\": \"${shot}-adjust-taps.png\"},
    {\"view\": \"AdjustBeatsView\", \"after\": 5.4, \"click\": \"Main/BtnSave\"},
    {\"view\": \"AdjustBeatsView\", \"after\": 5.8, \"screenshot\": \"${shot}-adjust-error.png\"},
${late_taps}    {\"view\": \"AdjustBeatsView\", \"after\": 9.3, \"screenshot\": \"${shot}-adjust-ready.png\"},
    {\"view\": \"AdjustBeatsView\", \"after\": 9.8, \"click\": \"Main/BtnSave\"},
    {\"view\": \"AdjustBeatsView\", \"after\": 10.4, \"screenshot\": \"${shot}-saved.png\"},
    {\"view\": \"AdjustBeatsView\", \"after\": 11, \"quit\": true}
  ]}")
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env LIBGL_ALWAYS_SOFTWARE=1 ALSOFT_DRIVERS=null --unset=SDL_VIDEODRIVER
            ${XVFB_RUN} -a -s "-screen 0 1080x2340x24"
            ${EXE} --script ${OUT_DIR}/${language}-shots.json --seed 7 --data-dir ${data}
            --report ${OUT_DIR}/${language}-report.json
    RESULT_VARIABLE run_status OUTPUT_VARIABLE run_out ERROR_VARIABLE run_err TIMEOUT 300)
  if(NOT run_status EQUAL 0 OR NOT run_out MATCHES "script-quit")
    message("${run_out}${run_err}")
    message(FATAL_ERROR "${language}: the game did not reach the saved beat fix of the imported song under xvfb-run (status ${run_status})")
  endif()
  if(NOT "${run_out}${run_err}" MATCHES "节拍已调整")
    message("${run_out}${run_err}")
    message(FATAL_ERROR "${language}: the beat fix was not saved")
  endif()

  foreach(moment ${moments})
    window_test_check_screenshot("${shot}-${moment}.png" "${run_out}${run_err}")
  endforeach()
endforeach()
