#pragma once

#include "max/Basics.h"

#include <utility>

namespace MaxSDK::Util {

class Path {
public:
    explicit Path(WideString text) : text(std::move(text)) {}

    MAX_SDK_API Path GetResolvedAbsolutePath() const;
    const WideChar* GetCStr() const { return text.c_str(); }

private:
    WideString text;
};

} // namespace MaxSDK::Util

inline constexpr int BMM_TRUE_32 = 6;
inline constexpr int BMM_SINGLEFRAME = -2000000;

struct BitmapInfo {
    explicit BitmapInfo(const WideChar* file = WIDE("")) : name(file) {}

    void SetName(const WideChar* file) { name = file; }
    MaxSDK::Util::Path GetPathEx() const { return MaxSDK::Util::Path(name); }

    WideString name;
    int type = 0;
    int width = 0;
    int height = 0;
};

class BitmapManager;

class Bitmap {
public:
    virtual ~Bitmap() = default;

    virtual BitmapManager* OwningManager() = 0; // may be null
    virtual bool OpenOutput(BitmapInfo* info) = 0;
    virtual bool Write(BitmapInfo* info, int frame) = 0;
    virtual bool Close(BitmapInfo* info, int flag) = 0;
    virtual void DeleteThis() = 0;
};

class BitmapManager {
public:
    virtual ~BitmapManager() = default;

    virtual Bitmap* Create(BitmapInfo* info) = 0;
    // Looks for the file that `info` names, where the host looks for maps.
    virtual bool CompleteInfo(BitmapInfo* info, const WideChar* otherName) = 0;
};

extern MAX_SDK_API BitmapManager* TheManager;
