# Mirrors the resource folder next to the executables: files renamed or removed
# in the sources do not linger. A checkout without resources yet still builds.
file(REMOVE_RECURSE "${DESTINATION}")
if(EXISTS "${SOURCE}")
    file(COPY "${SOURCE}/" DESTINATION "${DESTINATION}")
else()
    file(MAKE_DIRECTORY "${DESTINATION}")
endif()
