# belvarin_export_folder(target): the target's users include its headers as "<folder>/X.h", and
# only its own: each target puts one link to its folder on their include path, never the source
# root, so an include of a folder the target does not link fails to compile.
function(belvarin_export_folder target)
    get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
    set(root ${CMAKE_BINARY_DIR}/include/${target})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${folder} SYMBOLIC)
    target_include_directories(${target} PUBLIC ${root})
endfunction()
