# Copies the resource folder next to the executables; a checkout without
# resources yet still builds.
if(EXISTS "${SOURCE}")
    file(COPY "${SOURCE}/" DESTINATION "${DESTINATION}")
else()
    file(MAKE_DIRECTORY "${DESTINATION}")
endif()
