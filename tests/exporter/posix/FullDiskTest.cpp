/*
 * Repeats an export under a shrinking file size limit, to check that a write cut off at many
 * different places is recovered from.
 */
#include "common/ScopeGuard.h"
#include "exporter/FaultSweep.h"
#include "support/CommaLocale.h"

#include <csignal>

#include <sys/resource.h>

TEST_P(FaultSweep, TheOutputMayFailAfterAnyNumberOfBytes)
{
    const CommaLocale locale;
    const size_t size = Run().front().size();
    rlimit unlimited{};
    getrlimit(RLIMIT_FSIZE, &unlimited);
    // By default this signal would end the process; ignored, it leaves the write to fail with an
    // error.
    std::signal(SIGXFSZ, SIG_IGN);

    // Counted from the end, so that the very last byte is among them.
    for (auto limit = static_cast<long>(size) - 1; limit >= 0 && !HasFailure(); limit -= 29) {
        SCOPED_TRACE(limit);
        {
            const rlimit limited{static_cast<rlim_t>(limit), unlimited.rlim_max};
            setrlimit(RLIMIT_FSIZE, &limited);
            // Lifted before ExpectRecovery runs.
            const ScopeGuard lift([&] { setrlimit(RLIMIT_FSIZE, &unlimited); });
            Run();
        }
        ExpectRecovery(1);
    }
}
