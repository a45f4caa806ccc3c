#pragma once

#include "max/Plugin.h"
#include "plugin/Callback.h"

// The plug-in itself. It lives until the host ends.
class QVRExp final : public GUP {
public:
    uint32_t StartPlugin() override;
    void StopPlugin() override;
    void ReleaseUtility() override {}

    std::shared_ptr<Orv::Options> options;
    Callback* callback = nullptr; // never freed, because it stays registered with the host
};
