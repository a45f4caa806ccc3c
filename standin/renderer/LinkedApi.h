#pragma once

#include "api/orvScene_api_file.h"
#include "platform/Files.h"
#include "renderer/Socket.h"

namespace standin {

// Writes scene text into a spool file and passes that on to the renderer as groups end.
// What is written before `connect` goes nowhere.
class LinkedApi final : public orvScene_api_file {
public:
    LinkedApi() : orvScene_api_file(nullptr, true) {}
    ~LinkedApi() override { disconnect(); }

    bool connect(const char* host, int32_t port, int32_t attempts) override;
    bool disconnect() override;

    bool begin_group(const char* name, bool plain) override;
    // Throws when the renderer is gone, since the api has no other way to say so.
    void end_group() override;

private:
    bool SendSpool();

    std::optional<Socket> link;
    std::filesystem::path spoolPath;
    platform::File spool;
    int openGroups = 0;
};

} // namespace standin
