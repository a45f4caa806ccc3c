/*
 * Loads the library, checks its entry points, then hands each utility's action tables to the host
 * before creating and starting it. On destruction the utilities are stopped first and the host
 * then drops its callbacks, subscriptions and tables. The library is declared before the
 * utilities, so it is released after them, while their code is no longer needed.
 */
#include "host/LoadedPlugin.h"

#include "platform/Files.h"

#include <stdexcept>

namespace standin {

LoadedPlugin::LoadedPlugin(Host& host, const std::filesystem::path& file)
    : host(host), library(platform::OpenLibrary(platform::PathText(absolute(file))))
{
    const std::string name = platform::ToUtf8(platform::PathText(file));
    if (!library)
        throw std::runtime_error(name + ": cannot be loaded as a library");
    // All four are checked before the first is called.
    for (const char* entry : {"LibDescription", "LibNumberClasses", "LibClassDesc", "LibVersion"}) {
        if (!library->Find<void()>(entry))
            throw std::runtime_error(name + ": not a plug-in, it has no " + entry);
    }

    const int classes = library->Find<int()>("LibNumberClasses")();
    for (int i = 0; i < classes; ++i) {
        ClassDesc* descriptor = library->Find<ClassDesc*(int)>("LibClassDesc")(i);
        if (!descriptor || descriptor->FamilyCode() != family::Utility)
            continue;
        // StartPlugin may ask for its tables, and MenuSystem throws for an id it has not adopted.
        for (int table = 0; table < descriptor->ActionTableCount(); ++table)
            host.menus.AdoptTable(descriptor->ActionTableAt(table));
        utilities.emplace_back(descriptor->CreateUtility(false))->StartPlugin();
    }
}

LoadedPlugin::~LoadedPlugin()
{
    for (const auto& utility : utilities) {
        utility->StopPlugin();
        utility->ReleaseUtility();
    }
    // A real host leaves all this to the end of its process. Tests start many in one.
    host.ForgetPlugin();
}

} // namespace standin
