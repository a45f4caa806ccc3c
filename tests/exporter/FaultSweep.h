#pragma once

#include "exporter/Session.h"

// One action on the example scene, to be run again and again with a fault in another place each time.
struct FaultSweep : testing::TestWithParam<std::string> {
    FaultSweep();

    // Returns what the action delivered, a text for each file or scene.
    std::vector<std::string> Run();
    // Checks that the host is as it was, and that the next export is right.
    void ExpectRecovery(size_t expectedMessages);

    Session session;
    size_t nodeCount = 0;
    std::string correctExport;
};
