// Needs glibc's custom streams to see each write.
#include "api/orvScene_api_file.h"
#include "platform/Files.h"

#include <gmock/gmock.h>

TEST(Stream, ANumericArrayGoesOutInOneWriteFromTheCallersMemory)
{
    using Writes = std::vector<std::pair<const void*, size_t>>;
    const auto record = [](void* writes, const char* data, size_t size) {
        static_cast<Writes*>(writes)->emplace_back(data, size);
        return static_cast<ssize_t>(size);
    };
    Writes writes;
    const platform::File file(fopencookie(&writes, "w", {nullptr, record, nullptr, nullptr}));
    // Turns off the stream's buffer, so that record can see the caller's own pointer and not that
    // of a copy.
    std::setvbuf(file.get(), nullptr, _IONBF, 0);

    const std::vector<float> points(300'000);
    const ArrayRef array{points.data(), 100'000};
    orvScene_api_file(file.get(), true).set("p", array_of(ParamType::Float3), &array);

    // 100,000 elements of 3 floats at 4 bytes are 1,200,000 bytes, in one piece.
    EXPECT_THAT(writes, testing::Contains(Writes::value_type(points.data(), 1'200'000)));
}

TEST(Stream, AFailedWriteIsRememberedAfterTheDeviceRecovers)
{
    // Returns 0 on the first call, which the stream takes as an error, and sets the flag, so later
    // calls accept all they get.
    const auto failOnce = [](void* failed, const char*, size_t size) {
        return std::exchange(*static_cast<bool*>(failed), true) ? static_cast<ssize_t>(size) : 0;
    };
    bool failed = false;
    platform::File file(fopencookie(&failed, "w", {nullptr, failOnce, nullptr, nullptr}));
    orvScene_api_file(file.get(), true).print(std::string(100'000, 'x').c_str());

    // The last flush may succeed, so the result has to reflect the earlier error.
    EXPECT_FALSE(platform::CloseFile(std::move(file)));
}
