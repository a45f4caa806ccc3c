/*
 * Builds the names of animation files by cutting and joining strings: "out/walk.qvr" gives
 * "out/walk", and frame 7 then "out/walk0007.qvr".
 */
#include "scene/AnimationFiles.h"

std::string AnimationBaseName(const std::string& path)
{
    // Without a separator, npos + 1 wraps to 0, the start of the path.
    const size_t fileName = path.find_last_of("/\\") + 1;
    int characters = 0;
    for (size_t end = path.size(); end-- > fileName;) {
        // Bytes of the form 10xxxxxx continue a UTF-8 character, so the cut never splits one.
        const bool startsACharacter = (path[end] & 0xc0) != 0x80;
        if (startsACharacter && ++characters == 4)
            return path.substr(0, end);
    }
    return path;
}

std::string FrameFileName(const std::string& baseName, int64_t frameIndex)
{
    std::string number = std::to_string(frameIndex);
    if (number.size() < 4)
        number.insert(0, 4 - number.size(), '0');
    return baseName + number + ".qvr";
}

std::string RenderScriptName(const std::string& baseName)
{
    return baseName + ".py";
}
