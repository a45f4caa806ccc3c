#pragma once

#include "platform/WideText.h"

#include <memory>

namespace platform {

// A shared library, loaded for as long as this object lives.
class Library {
public:
    virtual ~Library() = default;

    virtual const void* Handle() const = 0;

    // Null when there is no such export.
    template <class Function>
    Function* Find(const char* name) const
    {
        return reinterpret_cast<Function*>(FindProcedure(name));
    }

protected:
    using Procedure = void();
    virtual Procedure* FindProcedure(const char* name) const = 0;
};

// Null when the file does not load, or the path is relative. Neither the library nor what it needs is
// looked for in the current folder.
std::unique_ptr<Library> OpenLibrary(const WideString& path);

} // namespace platform
