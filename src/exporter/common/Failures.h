#pragma once

#include "max/Interface.h"

// Gathers what goes wrong during one action, for the one message box at its end. Texts are UTF-8.
class Failures {
public:
    void Add(std::string sentence) { sentences.push_back(std::move(sentence)); }
    // Only for use in a catch handler: says that the activity failed, and why.
    void AddCurrent(const std::string& activity);
    void AddUnsavedImage(const WideString& path) { unsavedImages.push_back(path); }

    bool Any() const { return !sentences.empty() || !unsavedImages.empty(); }
    bool HasUnsavedImage(const WideString& path) const;

    // Shows nothing unless something failed.
    void Report(Interface& hostInterface) const;

private:
    std::vector<std::string> sentences;
    std::vector<WideString> unsavedImages;
};
