# Copies data/ (the default base folder) and forms/ beside the executable.
if(EXISTS ${SRC}/data)
  file(COPY ${SRC}/data/ DESTINATION ${DST})
endif()
file(COPY ${SRC}/forms DESTINATION ${DST})
