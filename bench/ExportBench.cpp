// Times the Export action of the real plug-in library, from the menu to the closed file.
#include "host/LoadedPlugin.h"
#include "host/MainWindow.h"
#include "host/reader/SceneReader.h"
#include "platform/Files.h"
#include "renderer/System.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <fstream>

#include <malloc.h>

using nlohmann::json;
using namespace standin;

namespace {

// Reads the process status word by word, so `field` must include its colon, as in "VmRSS:". The
// number after it is in KiB: "VmRSS: 2048 kB" gives 2097152. A field that is not there gives 0.
double MemoryStatus(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    double kibibytes = 0;
    for (std::string word; status >> word;) {
        if (word == field)
            status >> kibibytes;
    }
    return 1024 * kibibytes;
}

// Returns the memory in use. What is free goes back to the system, so that each export pays for its pages.
double ResetPeakMemory()
{
    // Trimming comes before the reset, because the reset starts the new peak from what is resident
    // at that moment.
    malloc_trim(0);
    // On Linux, writing 5 here sets VmHWM back to the present resident size. The temporary stream
    // closes at the end of the statement, so the reset has happened before VmRSS is read.
    std::ofstream("/proc/self/clear_refs") << 5;
    return MemoryStatus("VmRSS:");
}

// Sets up the scene, window, host and plug-in once, then exports the same scene in every
// iteration. `count` is how many `unit`s one export handles.
void TimeExport(benchmark::State& state, const json& description, const std::string& unit, int64_t count)
{
    // The process id keeps two benchmark runs at the same time out of each other's folder.
    const auto folder =
        std::filesystem::temp_directory_path() / ("qvr-bench-" + std::to_string(OwnProcessId()));
    create_directory(folder);
    const auto scene = ParseScene(description.dump(), folder);
    // A message that reaches the window turns the run into an error with that text, so a failed
    // export does not pass for a fast one.
    const auto window =
        MainWindow::Open([&](const Message& message) { state.SkipWithError(message.text.c_str()); });
    Host host(*scene, platform::PathText(folder), window->Handle());
    const LoadedPlugin plugin(host, OwnFolder() / "QVRExpR2019.dle");

    double peak = 0;
    for ([[maybe_unused]] auto iteration : state) {
        state.PauseTiming();
        // Each export must create its file, not replace the one from the iteration before. This
        // and the memory reset stay outside the timed part.
        remove(folder / "out.qvr");
        const double before = ResetPeakMemory();
        state.ResumeTiming();

        host.Pick(WIDE("Export"), platform::PathText(folder / "out.qvr"));
        // VmHWM holds the highest point since the reset, so memory that the export has already
        // released still counts. The largest iteration is kept.
        peak = std::max(peak, MemoryStatus("VmHWM:") - before);
    }
    // The rate multiplies the count by the iterations and divides by the time: 10,000 nodes at
    // half a second an export show as 20,000 per second.
    state.counters[unit] = {static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate};
    state.counters["peak_added_bytes"] = peak;
    remove_all(folder);
}

json Torus(int64_t side, int64_t materials = 1, int smoothing = 1)
{
    return {{"type", "torus"}, {"side", side}, {"materials", materials}, {"smoothing", smoothing}};
}

// Makes `materials` textured materials named "0", "1" and so on, and lists them in that order
// under "multi", which the single node uses even when there is one.
json TexturedScene(const json& object, int64_t materials = 1)
{
    const json textured = json::parse(
        R"({"slots": [{"name": "Diffuse Color", "map": {"type": "bitmap", "file": "wood.png"}}]})");
    json scene;
    for (int64_t i = 0; i < materials; ++i) {
        scene["materials"][std::to_string(i)] = textured;
        scene["materials"]["multi"]["subs"].push_back(std::to_string(i));
    }
    scene["nodes"].push_back({{"name", "Torus"}, {"material", "multi"}, {"object", object}});
    return scene;
}

// The smallest round choice near a million: 2 * 708 * 708 is 1,002,528 triangles, two for each of
// the grid's squares.
constexpr int64_t MillionSide = 708;
constexpr int64_t Million = 2 * MillionSide * MillionSide;

void LargeMesh(benchmark::State& state)
{
    const int64_t side = state.range(0);
    TimeExport(state, TexturedScene(Torus(side)), "triangles", 2 * side * side);
}

// As large as the smaller LargeMesh run and with the same material, so the two differ by the
// smoothing value alone.
void UnsmoothedMesh(benchmark::State& state)
{
    TimeExport(state, TexturedScene(Torus(MillionSide, 1, 0)), "triangles", Million);
}

// The torus and the scene get the same number, so that there are as many sub-materials as the
// torus asks for.
void ManyMaterials(benchmark::State& state)
{
    TimeExport(state, TexturedScene(Torus(MillionSide, state.range(0)), state.range(0)), "triangles",
               Million);
}

// One triangle a node, so that the work done per node outweighs the work done per face.
void ManyNodes(benchmark::State& state)
{
    const json node = json::parse(
        R"({"name": "Part", "object": {"type": "mesh", "vertices": [0,0,0, 1,0,0, 0,1,0], "faces": [0,1,2]}})");
    TimeExport(state, {{"nodes", json::array_t(state.range(0), node)}}, "nodes", state.range(0));
}

void Deformation(benchmark::State& state)
{
    // Small enough that 50 frames add up to 50 * 2 * 100 * 100, a million triangles, comparable
    // with the still meshes.
    constexpr int64_t Side = 100;
    const int64_t frames = state.range(0);
    json scene = TexturedScene({{"keys", {{0, Torus(Side)}, {160, Torus(Side)}}}});
    // Both ends of the range are frames, hence the minus one: 50 frames at 160 ticks end at 7840.
    scene["range"] = {0, 160 * (frames - 1)};
    TimeExport(state, scene, "triangles", frames * 2 * Side * Side);
}

void Hair(benchmark::State& state)
{
    // The round brackets matter: they ask for four copies of one knot, where braces would list two
    // elements.
    const json strand = {{"knots", json::array_t(4, {0, 0, 0, 0, 0, 1, 0, 1, 2})}};
    json scene;
    scene["nodes"].push_back(
        {{"name", "Fur"}, {"hair", {{"splines", json::array_t(state.range(0), strand)}}}});
    TimeExport(state, scene, "strands", state.range(0));
}

// Real time includes waiting for the disk, which processor time would leave out. Each benchmark
// runs for at least a second.
void WallClock(benchmark::internal::Benchmark* run)
{
    run->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1);
}

} // namespace

// Twice the side is four times the triangles. The node and hair runs below also grow fourfold, so
// a rate that drops between the two sizes shows cost growing faster than the scene.
BENCHMARK(LargeMesh)->Apply(WallClock)->ArgName("side")->Arg(MillionSide)->Arg(2 * MillionSide);
BENCHMARK(UnsmoothedMesh)->Apply(WallClock);
// 128 is also MaterialSlotLimit, the most material slots that the exporter tells apart on one
// mesh.
BENCHMARK(ManyMaterials)->Apply(WallClock)->Arg(128);
BENCHMARK(ManyNodes)->Apply(WallClock)->Arg(10'000)->Arg(40'000);
BENCHMARK(Deformation)->Apply(WallClock)->ArgName("frames")->Arg(50);
BENCHMARK(Hair)->Apply(WallClock)->Arg(20'000)->Arg(80'000);
