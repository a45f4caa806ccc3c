#include "renderer/Children.h"

#include <windows.h>

namespace standin {
namespace {

HANDLE job = nullptr; // closed by the end of this process, and only then

} // namespace

void AdoptChildren()
{
    if (job)
        return;
    job = CreateJobObjectW(nullptr, nullptr);
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
    limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
    SetInformationJobObject(job, JobObjectExtendedLimitInformation, &limits, sizeof limits);
    AssignProcessToJobObject(job, GetCurrentProcess());
}

bool StopChild(std::uint32_t processId)
{
    HANDLE process =
        OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_TERMINATE | SYNCHRONIZE, FALSE, processId);
    if (!process)
        return false;
    BOOL ours = FALSE;
    const bool stopped = IsProcessInJob(process, job, &ours) && ours && TerminateProcess(process, 0);
    if (stopped)
        WaitForSingleObject(process, INFINITE);
    CloseHandle(process);
    return stopped;
}

} // namespace standin
