// The stand-in for the renderer: it stores each scene that it is sent, and renders nothing.
#include "renderer/InstallFolder.h"
#include "renderer/Socket.h"
#include "renderer/System.h"

#include <cstdio>
#include <fstream>

using namespace standin;

namespace {

std::filesystem::path NextSceneFile(const InstallFolder& install)
{
    // An earlier renderer's scenes are kept.
    for (static int number = 1;; ++number) {
        char name[24];
        std::snprintf(name, sizeof name, "%04d.qvr", number);
        if (!exists(install.Received() / name))
            return install.Received() / name;
    }
}

void StoreScene(const Socket& link, const std::filesystem::path& path)
{
    std::ofstream file(path, std::ios::binary);
    std::string piece;
    while (link.ReceivePiece(piece) && file << piece << std::flush && link.Confirm()) {
    }
}

} // namespace

int main()
{
    EndWithParent();
    const InstallFolder install = InstallFolder::Own();
    const auto listener = Socket::ListenOnLoopback();
    if (!listener || !HoldFile(install.Entry({OwnProcessId(), listener->LocalPort()}))) {
        std::fputs("zephrel: not installed, or no port to listen on\n", stderr);
        return 1;
    }
    while (const auto link = listener->Accept())
        StoreScene(*link, NextSceneFile(install));
    return 1;
}
