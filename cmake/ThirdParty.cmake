# Libraries for the stand-ins and the tests. The plug-in itself uses none of them.

# Links only the library's own folder into the build: MinGW must never see the system's headers.
function(add_header_library name header)
    find_path(${name}_ROOT ${header} PATHS /usr/include REQUIRED)
    get_filename_component(folder ${header} DIRECTORY)
    set(view ${PROJECT_BINARY_DIR}/third_party/${name})
    file(MAKE_DIRECTORY ${view})
    file(CREATE_LINK ${${name}_ROOT}/${folder} ${view}/${folder} SYMBOLIC)
    add_library(${name} INTERFACE)
    target_include_directories(${name} SYSTEM INTERFACE ${view})
endfunction()

add_header_library(json nlohmann/json.hpp)
add_header_library(stb stb/stb_image_write.h)

if(BUILD_TESTING)
    # From source, so that it also exists for Windows and shares the sanitizers' flags.
    find_path(GOOGLETEST_SOURCE googlemock/CMakeLists.txt PATHS /usr/src/googletest REQUIRED)
    set(INSTALL_GTEST OFF)
    add_subdirectory(${GOOGLETEST_SOURCE} third_party/googletest EXCLUDE_FROM_ALL)
endif()
