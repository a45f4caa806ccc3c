#include "support/Scratch.h"

#include "platform/Files.h"

#include <fstream>
#include <random>
#include <sstream>

namespace fs = std::filesystem;

Scratch::Scratch()
{
    std::random_device random;
    do {
        const std::u8string path =
            (fs::temp_directory_path() / ("qvr-" + std::to_string(random()))).u8string();
        folder.assign(path.begin(), path.end());
    } while (!fs::create_directory(Path("")));
}

Scratch::~Scratch()
{
    std::error_code ignored;
    fs::remove_all(Path(""), ignored);
}

fs::path Scratch::Path(const std::string& name) const
{
    return platform::NativePath(Wide(name));
}

std::string Scratch::Read(const std::string& name) const
{
    std::ifstream file(Path(name), std::ios::binary);
    if (!file)
        throw std::runtime_error("no file " + name);
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

void Scratch::Write(const std::string& name, const std::string& content) const
{
    fs::create_directories(Path(name).parent_path());
    std::ofstream(Path(name), std::ios::binary) << content;
}
