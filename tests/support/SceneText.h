#pragma once

#include "api/orvScene_api_file.h"
#include "model/orvSceneapi_oo.h"

#include <functional>
#include <initializer_list>

inline const std::string Preamble =
    "//---orvane:dal:7---\n//---import:dal:1---\n//---id:1---\n// This is a Zephrel scene file\n\n";
inline const std::string Banner =
    "#print \"Zephrel SceneApi oo 8.0.72  (built Wed Oct 25 12:33:20 2017)\"\nversion 9\n\n";

// What a fresh writer, with binary arrays on, makes of these calls.
std::string WriterText(const std::function<void(orvScene_api_file&)>& calls);

// What these calls add to a scene file behind its preamble and banner.
std::string LayerText(const std::function<void(orv::orvSceneapi_oo&)>& calls);
std::string NodeText(orv::LightNode& node);

// A binary block without its brackets.
template <class T>
std::string Block(char letter, std::initializer_list<T> items)
{
    const auto count = static_cast<uint32_t>(items.size());
    return std::string{1, 2, 3, letter} + std::string(reinterpret_cast<const char*>(&count), 4) +
           std::string(reinterpret_cast<const char*>(items.begin()), count * sizeof(T));
}

// The line of an array parameter in the quoted form.
template <class T>
std::string ArrayLine(const std::string& key, char letter, std::initializer_list<T> items)
{
    return '"' + key + "\" [ " + Block(letter, items) + "] ,\n";
}
