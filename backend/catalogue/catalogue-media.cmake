# The clips of the catalogue's follow-along videos: one test picture with a tone per video, as long as the
# catalogue says, made by FFmpeg into the folder beside the programs where the back end finds them
# ("<videoId>.mp4"). The flags keep the bytes the same from build to build: no encoder names or dates in the
# file, and one encoder thread, since x264's output depends on how it splits the work.
find_program(MOVARA_FFMPEG ffmpeg REQUIRED)
set(MOVARA_CATALOGUE_MEDIA_DIR ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/catalogue-media)

function(movara_catalogue_clips catalogue_file out_clips)
    file(READ ${catalogue_file} catalogue)
    string(JSON routine_count LENGTH "${catalogue}" routines)
    set(clips "")
    if(routine_count GREATER 0)
        math(EXPR last "${routine_count} - 1")
        foreach(index RANGE ${last})
            string(JSON video_id ERROR_VARIABLE no_video GET "${catalogue}" routines ${index} workoutVideo videoId)
            if(no_video)
                continue()
            endif()
            string(JSON seconds GET "${catalogue}" routines ${index} workoutVideo durationInSec)
            set(clip ${MOVARA_CATALOGUE_MEDIA_DIR}/${video_id}.mp4)
            add_custom_command(OUTPUT ${clip}
                COMMAND ${CMAKE_COMMAND} -E make_directory ${MOVARA_CATALOGUE_MEDIA_DIR}
                COMMAND ${MOVARA_FFMPEG} -nostdin -hide_banner -loglevel error -y
                        -f lavfi -i testsrc=duration=${seconds}:size=640x360:rate=25
                        -f lavfi -i sine=frequency=440:duration=${seconds}
                        -map 0:v -map 1:a
                        -c:v libx264 -preset veryfast -crf 30 -pix_fmt yuv420p -threads 1 -flags:v +bitexact
                        -c:a aac -b:a 64k -flags:a +bitexact
                        -map_metadata -1 -movflags +faststart -fflags +bitexact
                        ${clip}.part.mp4
                COMMAND ${CMAKE_COMMAND} -E rename ${clip}.part.mp4 ${clip}
                DEPENDS ${catalogue_file}
                COMMENT "Making the catalogue clip ${video_id} (${seconds} s)"
                VERBATIM)
            list(APPEND clips ${clip})
        endforeach()
    endif()
    set(${out_clips} ${clips} PARENT_SCOPE)
endfunction()
