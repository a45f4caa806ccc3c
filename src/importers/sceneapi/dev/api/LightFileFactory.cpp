/*
 * Opens the output path, or takes standard output for "-", and gives the raw handle to an
 * orvScene_api_file that writes the scene. The preamble passes through that writer as raw text, so
 * begin_session has to run before the first scene statement and before close. A failed open or
 * close is printed through perror and thrown as FileError, except in the destructor.
 */
#include "api/LightFileFactory.h"

#include "api/orvScene_api_file.h"

#include <cerrno>

namespace orv {
namespace {

int report_errno(const char* activity)
{
    // Saved first, because perror may itself change errno.
    const int error_number = errno;
    std::perror(activity);
    return error_number;
}

} // namespace

platform::File fopen_utf8(const std::string& path, const char* mode)
{
    return platform::OpenFile(platform::FromUtf8(path), mode);
}

LightFileFactory::LightFileFactory(const std::string& path)
    : out_file(path == "-" ? platform::TakeStandardOutput() : fopen_utf8(path, "wb+"))
{
    if (!out_file) {
        const int reason = report_errno("opening file");
        throw FileError("could not open file", reason, ": \"" + path + '"');
    }
    writer = std::make_unique<orvScene_api_file>(out_file.get(), true);
}

LightFileFactory::~LightFileFactory()
{
    try {
        close();
    } catch (const std::exception&) {
        // Already on standard error, which is all that a destructor can do.
    }
}

void LightFileFactory::begin_session(orvSceneapi_oo* /*layer*/)
{
    write_preamble();
}

void LightFileFactory::write_preamble()
{
    print_raw("//---orvane:dal:7---\n");
    print_raw("//---import:dal:1---\n");
    print_raw("//---id:1---\n");
    print_raw("// This is a Zephrel scene file\n\n");
}

void LightFileFactory::print_raw(const char* text)
{
    writer->raw(text);
}

void LightFileFactory::close()
{
    // The writer goes first, since it holds the raw handle. From here on api() returns null.
    writer.reset();
    if (out_file && !platform::CloseFile(std::move(out_file))) {
        const int reason = report_errno("closing file");
        throw FileError("could not close file", reason);
    }
}

} // namespace orv
