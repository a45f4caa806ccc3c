#include "renderer/LinkedApi.h"

#include "platform/Clock.h"
#include "renderer/InstallFolder.h"
#include "renderer/System.h"

#include <algorithm>
#include <stdexcept>

namespace standin {
namespace {

constexpr long WorthSending = 64 * 1024;
constexpr uint32_t MillisecondsBetweenAttempts = 200;

} // namespace

bool LinkedApi::connect(const char* host, int32_t port, int32_t attempts)
{
    disconnect();
    for (int32_t attempt = 0; attempt < attempts && !link; ++attempt) {
        if (attempt > 0)
            platform::SleepMilliseconds(MillisecondsBetweenAttempts);
        link = Socket::Connect(host, static_cast<uint16_t>(port));
    }
    if (!link)
        return false;

    spoolPath = InstallFolder::Own().Running() / ("spool-" + std::to_string(OwnProcessId()));
    spool = platform::OpenFile(platform::PathText(spoolPath), "wb+");
    target_file = spool.get();
    return spool != nullptr;
}

bool LinkedApi::disconnect()
{
    const bool delivered = SendSpool();
    target_file = nullptr;
    link.reset();
    if (spool) {
        spool.reset();
        std::error_code ignored;
        std::filesystem::remove(spoolPath, ignored);
    }
    return delivered;
}

bool LinkedApi::begin_group(const char* name, bool plain)
{
    ++openGroups;
    return orvScene_api_file::begin_group(name, plain);
}

void LinkedApi::end_group()
{
    orvScene_api_file::end_group();
    const bool due = --openGroups == 0 || (spool && std::ftell(spool.get()) >= WorthSending);
    if (due && !SendSpool())
        throw std::runtime_error("the renderer is gone");
}

bool LinkedApi::SendSpool()
{
    if (!spool || std::fflush(spool.get()) != 0 || std::ferror(spool.get()))
        return false;
    size_t left = std::ftell(spool.get());
    std::rewind(spool.get());

    std::string piece;
    bool sent = true;
    for (; sent && left > 0; left -= piece.size()) {
        piece.resize(std::min(left, Socket::LargestPiece));
        sent = std::fread(piece.data(), piece.size(), 1, spool.get()) == 1 && link->SendPiece(piece);
    }
    std::rewind(spool.get());
    return sent;
}

} // namespace standin
