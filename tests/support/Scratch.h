#pragma once

#include "platform/WideText.h"

#include <filesystem>
#include <string>

// A fresh folder that goes away with all it holds. Names are UTF-8.
class Scratch {
public:
    Scratch();
    ~Scratch();
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    std::string Utf8(const std::string& name) const { return folder + "/" + name; }
    WideString Wide(const std::string& name) const { return platform::FromUtf8(Utf8(name)); }
    std::filesystem::path Path(const std::string& name) const;

    bool Has(const std::string& name) const { return exists(Path(name)); }
    std::string Read(const std::string& name) const;
    // Makes the folders on the way.
    void Write(const std::string& name, const std::string& content) const;

private:
    std::string folder;
};
