# Whole games on the real binary.
set(STORE $<TARGET_FILE:orchard-store>)
set(E2E ${CMAKE_CURRENT_SOURCE_DIR})
add_test(NAME game.records COMMAND ${E2E}/game_records.sh ${ORCHARD} ${STORE} ${CMAKE_CURRENT_BINARY_DIR}/records)
add_test(NAME game.repeatable COMMAND ${E2E}/repeatable.sh ${ORCHARD} ${CMAKE_CURRENT_BINARY_DIR}/repeat)
add_test(NAME game.winnable_deals_clear COMMAND ${E2E}/game_winnable.sh ${ORCHARD} ${CMAKE_CURRENT_BINARY_DIR}/winnable)
add_test(NAME game.falling_tiles COMMAND ${E2E}/game_falling.sh ${ORCHARD} ${STORE} ${CMAKE_CURRENT_BINARY_DIR}/falling)
add_test(NAME game.kill_while_writing COMMAND ${E2E}/kill_store.sh ${ORCHARD} ${STORE} ${CMAKE_CURRENT_BINARY_DIR}/kill)
set_tests_properties(game.kill_while_writing PROPERTIES TIMEOUT 120)
add_test(NAME game.two_on_one_store COMMAND ${E2E}/two_games.sh ${ORCHARD} ${STORE} ${CMAKE_CURRENT_BINARY_DIR}/two)
add_test(NAME game.store_on_full_disk COMMAND ${E2E}/full_disk.sh ${ORCHARD} ${STORE} ${CMAKE_CURRENT_BINARY_DIR}/full)
set_tests_properties(game.store_on_full_disk PROPERTIES SKIP_RETURN_CODE 77)

if(ORCHARD_WINDOW)
  set(_window window)
endif()
add_test(NAME cli.bad_inputs COMMAND ${E2E}/bad_inputs.sh ${ORCHARD} ${CMAKE_CURRENT_BINARY_DIR}/bad-inputs ${_window})
if(ORCHARD_WINDOW)
  # Its screenshot case opens a window: GL drivers keep what they allocate; memory errors still count.
  set_tests_properties(cli.bad_inputs PROPERTIES ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0")
endif()

if(ORCHARD_WINDOW)
  foreach(size 540x960 768x1024 1080x2340)
    add_test(NAME window.tap_selects_tile_${size}
             COMMAND ${E2E}/window_tap.sh ${ORCHARD} ${CMAKE_CURRENT_BINARY_DIR}/tap-${size} ${size})
    # GL drivers keep what they allocate; memory errors still count.
    set_tests_properties(window.tap_selects_tile_${size} PROPERTIES ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0")
  endforeach()
endif()
add_test(NAME game.pause_by_script COMMAND ${E2E}/pause_script.sh ${ORCHARD} ${CMAKE_CURRENT_BINARY_DIR}/pause)
