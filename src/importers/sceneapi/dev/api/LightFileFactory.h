#pragma once

#include "api/LightFactory.h"
#include "platform/Files.h"

#include <stdexcept>
#include <string>
#include <system_error>

namespace orv {

// Carries the system's reason beside the text, for callers whose user never sees standard error.
struct FileError : std::runtime_error {
    FileError(const char* problem, int error_number, const std::string& detail = {})
        : std::runtime_error(problem + detail), problem(problem),
          reason(error_number, std::generic_category())
    {}

    const char* problem; // a literal: the text without its detail
    std::error_code reason;
};

platform::File fopen_utf8(const std::string& path, const char* mode);

class LightFileFactory final : public LightFactory {
public:
    // The path is UTF-8; "-" is standard output. Throws FileError.
    explicit LightFileFactory(const std::string& path);
    ~LightFileFactory() override;

    orvScene_api* api() override { return writer.get(); }
    void begin_session(orvSceneapi_oo* layer) override;
    // Throws FileError unless the whole scene was written. The destructor cannot tell you that.
    void close() override;

private:
    void write_preamble();
    void print_raw(const char* text);

    std::unique_ptr<orvScene_api> writer;
    platform::File out_file;
};

} // namespace orv
