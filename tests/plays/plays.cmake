# Every script in a topic's folder is a test, such as play.ride.crash for ride/crash.play. See README.md here.
file(GLOB_RECURSE scripts CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_LIST_DIR} ${CMAKE_CURRENT_LIST_DIR}/*.play)
list(FILTER scripts EXCLUDE REGEX "^steps/|\\.[0-9]\\.play$")

foreach(script IN LISTS scripts)
    set(path ${CMAKE_CURRENT_LIST_DIR}/${script})
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${path})
    file(STRINGS ${path} labels REGEX "^# labels:")
    string(REGEX MATCHALL "long|marathon|dev" labels "${labels}")
    if("dev" IN_LIST labels AND NOT PELLION_DEV_TOOLS)
        continue()
    endif()

    string(REGEX REPLACE "\\.play$" "" name ${script})
    string(REPLACE "/" "." name "play.${name}")
    add_test(NAME ${name} COMMAND ${CMAKE_CURRENT_LIST_DIR}/run-play $<TARGET_FILE:playtest> ${path})
    set_tests_properties(${name} PROPERTIES LABELS "play;${labels}")
endforeach()

add_test(NAME play.drawn_or_not COMMAND ${CMAKE_CURRENT_LIST_DIR}/drawn-or-not $<TARGET_FILE:playtest>)
set_tests_properties(play.drawn_or_not PROPERTIES LABELS "play;long")
