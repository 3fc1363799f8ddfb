# Whole games on the real binary.
set(STORE $<TARGET_FILE:orchard-store>)
set(E2E ${CMAKE_CURRENT_SOURCE_DIR})
add_test(NAME game.records COMMAND ${E2E}/game_records.sh ${ORCHARD} ${STORE} ${CMAKE_CURRENT_BINARY_DIR}/records)
add_test(NAME game.repeatable COMMAND ${E2E}/repeatable.sh ${ORCHARD} ${CMAKE_CURRENT_BINARY_DIR}/repeat)
add_test(NAME game.kill_while_writing COMMAND ${E2E}/kill_store.sh ${ORCHARD} ${STORE} ${CMAKE_CURRENT_BINARY_DIR}/kill)
set_tests_properties(game.kill_while_writing PROPERTIES TIMEOUT 120)
