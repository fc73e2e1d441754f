# The shapes every analysis and its tests share, written once.

# pellacor_analysis(<folder> CORE <source>... WINDOWS <source>...): one analysis, in its folder.
# Its core, pellacor_<folder>_core, holds the arithmetic without Qt, on the statistics and the
# chart data; its windows, pellacor_<folder>, stand on the window model, the chart and report
# entries and the core. The program links the windows of every analysis declared so (PELLACOR_ANALYSES).
function(pellacor_analysis folder)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "CORE;WINDOWS")
    if(NOT arg_CORE OR NOT arg_WINDOWS OR arg_UNPARSED_ARGUMENTS)
        message(FATAL_ERROR "pellacor_analysis(${folder}): CORE and WINDOWS sources, and no more")
    endif()
    add_library(pellacor_${folder}_core STATIC ${arg_CORE})
    target_link_libraries(pellacor_${folder}_core PUBLIC pellacor_stats pellacor_chart_data)

    add_library(pellacor_${folder} STATIC ${arg_WINDOWS})
    target_link_libraries(pellacor_${folder} PUBLIC pellacor_app pellacor_chart pellacor_report
                          pellacor_${folder}_core)
    set_target_properties(pellacor_${folder} PROPERTIES AUTOMOC ON)
    pellacor_translatable(pellacor_${folder})
    set_property(GLOBAL APPEND PROPERTY PELLACOR_ANALYSES pellacor_${folder})
endfunction()

# pellacor_core_test(<name> <library>...): the Qt Test program <name>.cpp on code without windows
# (a core, the statistics, the chart data), run as the test <name>.
function(pellacor_core_test name)
    add_executable(${name} ${name}.cpp)
    target_link_libraries(${name} PRIVATE ${ARGN} Qt6::Test)
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    add_test(NAME ${name} COMMAND ${name})
endfunction()
