# Makes the folder TO hold exactly the files below FROM that match PATTERN.
file(REMOVE_RECURSE ${TO})
file(MAKE_DIRECTORY ${TO})
if(EXISTS ${FROM})
    file(COPY ${FROM}/ DESTINATION ${TO} FILES_MATCHING PATTERN ${PATTERN} PATTERN qmldir)
endif()
