/*
 * Picks the one SdkVersion that matches HOST_VERSION at compile time, and stops the build for an
 * unlisted value.
 */
#pragma once

#include <cstdint>

// The release times 65536, plus the API number times 256.
#if HOST_VERSION == 2013
inline constexpr std::uint32_t SdkVersion = 0x3A982800;
#elif HOST_VERSION == 2015
// 0x4268 is 17000 and 0x2C is 44.
inline constexpr std::uint32_t SdkVersion = 0x42682C00;
#elif HOST_VERSION == 2017
inline constexpr std::uint32_t SdkVersion = 0x4A383000;
#elif HOST_VERSION == 2018
inline constexpr std::uint32_t SdkVersion = 0x4E203200;
#elif HOST_VERSION == 2019
inline constexpr std::uint32_t SdkVersion = 0x52083400;
#else
#error "HOST_VERSION must be 2013, 2015, 2017, 2018 or 2019"
#endif
