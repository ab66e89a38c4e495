# Every program and test program built from a resource file rebuilds when a file the resource
# file names changes: a header it includes, an icon, a manifest, raw data. The resource compiler
# writes no dependency file, so the names are read here, as the quoted names in each resource
# file of the source tree that are files in the resource file's folder, the top of the source tree
# or a folder of the global property QUENBY_RESOURCE_INCLUDE_DIRS (generated headers). They are
# made dependencies of that resource file in every folder of the build, since a source file's
# properties belong to the folder that sets them and each target compiles the file in its own.
#   include(${PROJECT_SOURCE_DIR}/cmake/QuenbyResources.cmake)    # once, before the folders' end
#   set_property(GLOBAL APPEND PROPERTY QUENBY_RESOURCE_INCLUDE_DIRS ${folder_of_a_generated_header})

function(quenby_folders_under folder result)
    set(folders ${folder})
    get_property(children DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
    foreach(child IN LISTS children)
        quenby_folders_under(${child} found)
        list(APPEND folders ${found})
    endforeach()
    set(${result} ${folders} PARENT_SCOPE)
endfunction()

function(quenby_resource_dependencies)
    quenby_folders_under(${PROJECT_SOURCE_DIR} folders)
    get_property(include_dirs GLOBAL PROPERTY QUENBY_RESOURCE_INCLUDE_DIRS)
    file(GLOB_RECURSE resource_files LIST_DIRECTORIES false ${PROJECT_SOURCE_DIR}/*.rc)
    foreach(resource_file IN LISTS resource_files)
        file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${resource_file})
        # Build folders inside the source tree hold copies, never built from.
        if(resource_file MATCHES "^${PROJECT_BINARY_DIR}/" OR relative MATCHES "^build/")
            continue()
        endif()
        set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${resource_file})
        get_filename_component(own_folder ${resource_file} DIRECTORY)
        file(STRINGS ${resource_file} lines REGEX "\"")
        set(named)
        foreach(line IN LISTS lines)
            string(REGEX MATCHALL "\"[^\"]+\"" quoted "${line}")
            foreach(name IN LISTS quoted)
                string(REPLACE "\"" "" name "${name}")
                foreach(folder IN ITEMS ${own_folder} ${PROJECT_SOURCE_DIR} ${include_dirs})
                    if(NOT IS_DIRECTORY ${folder}/${name} AND EXISTS ${folder}/${name})
                        list(APPEND named ${folder}/${name})
                        break()
                    endif()
                endforeach()
            endforeach()
        endforeach()
        if(named)
            list(REMOVE_DUPLICATES named)
            set_property(SOURCE ${resource_file} DIRECTORY ${folders} APPEND PROPERTY OBJECT_DEPENDS ${named})
        endif()
    endforeach()
endfunction()

# At the end of the top folder, when every target is defined.
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL quenby_resource_dependencies)
