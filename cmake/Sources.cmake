# How a target finds its files, so that no list of them is kept.

# Most of a file's compile time goes on templates that its neighbours use too, so the files of one
# folder are compiled together. Names in anonymous namespaces must therefore differ within a folder.
option(TRIMTIDE_BATCHES "Compile the files of a folder in batches" ON)
set(BATCH_SIZE 10)

# Writes the batches for the files of one folder, and adds them to a target. A batch holds no
# absolute path, which lets checkouts share the compiler's cache.
function(target_batches target folder)
    string(REPLACE / - name ${folder})
    list(LENGTH ARGN count)
    math(EXPR last "${count} - 1")
    foreach(first RANGE 0 ${last} ${BATCH_SIZE})
        list(SUBLIST ARGN ${first} ${BATCH_SIZE} files)
        list(TRANSFORM files REPLACE ".+" "#include \"\\0\"\n")
        string(JOIN "" text "#pragma GCC diagnostic ignored \"-Wsubobject-linkage\"\n" ${files})
        set(batch ${CMAKE_CURRENT_BINARY_DIR}/batches/${name}-${first}.cpp)
        file(CONFIGURE OUTPUT ${batch} CONTENT "${text}" @ONLY)
        target_sources(${target} PRIVATE ${batch})
    endforeach()
endfunction()

# Adds every .cpp file under a folder to a target, except for a "main.cpp".
function(target_folders target root)
    target_precompile_headers(${target} PRIVATE ${COMMON_HEADERS})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${root}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(NOT TRIMTIDE_BATCHES)
        list(TRANSFORM sources PREPEND ${PROJECT_SOURCE_DIR}/)
        target_sources(${target} PRIVATE ${sources})
        return()
    endif()

    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
    list(TRANSFORM sources REPLACE "/[^/]+$" "" OUTPUT_VARIABLE folders)
    list(REMOVE_DUPLICATES folders)
    foreach(folder IN LISTS folders)
        set(files ${sources})
        list(FILTER files INCLUDE REGEX "^${folder}/[^/]+$")
        target_batches(${target} ${folder} ${files})
    endforeach()
endfunction()
