# cmake -DSRC=<source assets> -DDST=<build assets> -P LinkAssets.cmake
# Links every hand-made entry of SRC into DST. In the folders the tools bake
# into (art, sounds, fonts) only the files are linked, beside what the tools wrote.
file(MAKE_DIRECTORY ${DST})
file(GLOB entries RELATIVE ${SRC} ${SRC}/*)
foreach(e ${entries})
  if(e STREQUAL "art" OR e STREQUAL "sounds" OR e STREQUAL "fonts")
    if(IS_SYMLINK ${DST}/${e})
      file(REMOVE ${DST}/${e})  # an older build linked the whole folder
    endif()
    file(MAKE_DIRECTORY ${DST}/${e})
    file(GLOB files RELATIVE ${SRC}/${e} ${SRC}/${e}/*)
    foreach(f ${files})
      if(NOT EXISTS ${DST}/${e}/${f})
        file(CREATE_LINK ${SRC}/${e}/${f} ${DST}/${e}/${f} SYMBOLIC)
      endif()
    endforeach()
  elseif(NOT EXISTS ${DST}/${e})
    file(CREATE_LINK ${SRC}/${e} ${DST}/${e} SYMBOLIC)
  endif()
endforeach()
