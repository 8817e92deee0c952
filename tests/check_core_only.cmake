# Fails when a program built from LAYER (the model, the rules) alone needs Qt Gui or
# Qt Widgets.
execute_process(COMMAND readelf -d ${BINARY} OUTPUT_VARIABLE dynamic RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "readelf failed on ${BINARY}")
endif()
if(dynamic MATCHES "libQt6(Gui|Widgets)")
    message(FATAL_ERROR "the ${LAYER} pulls in Qt Gui or Widgets:\n${dynamic}")
endif()
if(NOT dynamic MATCHES "libQt6Core")
    message(FATAL_ERROR "unexpected link of ${BINARY}:\n${dynamic}")
endif()
