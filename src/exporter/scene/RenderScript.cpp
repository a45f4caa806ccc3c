/*
 * Fills a Python script template with the base name of the frame files and the number of the last
 * frame, and writes it to disk. The base name is escaped once and then used twice in the script:
 * to find the scene file of a frame and to name its picture. A failure to open or close the script
 * is thrown with the errno of that moment.
 */
#include "scene/RenderScript.h"

#include "api/LightFileFactory.h"
#include "scene/AnimationFiles.h"

#include <cerrno>

namespace {

// The inside of a Python string literal. A file's name is anyone's text, and must never become code.
std::string ScriptBase(const std::string& baseName)
{
    constexpr std::string_view digits = "0123456789abcdef";
    std::string literal;
    for (const char c : baseName) {
        // A backslash becomes a slash and so cannot start an escape, and an escaped quote cannot
        // end the literal. A control character is written as two hex digits: a line feed, 0x0A,
        // becomes \x0a, with the high four bits picking the first digit and the low four the
        // second. The cast keeps the bytes of UTF-8 text, negative where char is signed, out of
        // that branch.
        if (c == '\\')
            literal += '/';
        else if (c == '"')
            literal += "\\\"";
        else if (static_cast<unsigned char>(c) < 0x20)
            literal += {'\\', 'x', digits[c >> 4], digits[c & 15]};
        else
            literal += c;
    }
    return literal;
}

// The base must already be escaped, and lastFrame must be plain digits, since it lands in the code
// as a number. The script's loop includes it: 12 gives the frames 1 to 12. With the base
// "C:/out/a", frame 7 is imported from "C:/out/a0007.qvr" and rendered to "C:/out/a00007.png". The
// four digits must match the names under which the frame files are written.
std::string ScriptText(const std::string& base, const std::string& lastFrame)
{
    // clang-format off
    return R"py(import os
def cleanExt(ext):
    while ext.startswith("."):
        ext = ext[1:]
    return ext
def main():
    values = [("oext", orv.DIALOG_TEXT, "Output image format:", "png"),
              ("width", orv.DIALOG_INTEGER, "Render width:", 500, (1, 10000)),
              ("height", orv.DIALOG_INTEGER, "Render height:", 500, (1, 10000)),
              ("max_samples", orv.DIALOG_INTEGER, "Max Render Samples:", 32, (0, 10000)),
              ("max_time", orv.DIALOG_INTEGER, "Max Render Time (Seconds):", 0, (0, 100000)),
              ("cam", orv.DIALOG_TEXT, "Use camera. Leave blank for current:", orv.getCamera())]
    opts = orv.getInputDialog(title = "Render 3ds max frames",
                              desc = "",
                              values = values)
    if not opts: return
    if len(opts["oext"]) == 0:
        raise Exception("Output extension cannot be empty!")
    oext = cleanExt(opts["oext"])
    if opts["max_samples"] == 0 and opts["max_time"] == 0:
      raise Exception("Use either max samples or max time!")
    if opts["max_samples"] != 0 and opts["max_time"] != 0:
      raise Exception("Use either max samples or max time!")
    start = 1
    end = )py" + lastFrame + R"py(
    cam = opts["cam"]
    io = orv.getImportOptions()
    io['adjust_camera_look_at'] = False
    io['adjust_environment'] = False
    io['update_mode'] = True
    io['merge'] = True
    io['camera_import'] = True
    io['new_import'] = False
    ro = orv.getRenderOptions()
    ro.setAddToQueue(True)
    if opts["max_samples"] > 0:
      ro.setMaxSamplesRendering(opts["max_samples"])
    if opts["max_time"] > 0:
      ro.setMaxTimeRendering(opts["max_time"])
    for i in range (start, end+1):
        path = ")py" + base + R"py(" + str(i).zfill(4) + ".qvr"
        print("Importing {}".format(path))
        if not orv.importFile(path, False, True, io):
          raise Exception("Error in import! User cancelled?")
        if len(cam) != 0:
          orv.setCamera(cam)
        orv.setAnimationFrame(i)
        path = ")py" + base + R"py(" + str(i).zfill(5) + "." + oext
        print("Rendering {}".format(path))
        if not orv.renderImage(path, opts["width"], opts["height"], ro):
          raise Exception("Error in Render! User cancelled?")
main()
)py";
    // clang-format on
}

} // namespace

void WriteRenderScript(const std::string& baseName, int64_t frameCount)
{
    const std::string text = ScriptText(ScriptBase(baseName), std::to_string(frameCount));
    // An existing script of the same name is replaced.
    platform::File file = orv::fopen_utf8(RenderScriptName(baseName), "w");
    if (!file)
        throw orv::FileError("could not open file", errno);
    std::fputs(text.c_str(), file.get());
    // Closing writes out what is still buffered, so a full disk may first show here.
    if (!platform::CloseFile(std::move(file)))
        throw orv::FileError("could not close file", errno);
}
