/*
 * Keeps maps and materials as plain fields behind the SDK's interfaces, so a scene is built by
 * filling in fields and the plug-in reads them through the overrides. These pass their results
 * through Answer, which reports the call before the value goes out. A material's slots share
 * ownership of their maps, while its sub-materials are only pointed at.
 */
#pragma once

#include "host/Bitmaps.h"
#include "host/Calls.h"
#include "host/Ids.h"
#include "host/ParamBlock.h"

#include <map>

namespace standin {

// Base is the SDK class to implement, so bitmap and other maps share one set of coordinates and
// the same answers.
template <class Base>
struct MapOf : Base {
    FamilyId SuperClassID() override { return Answer(family::Map, __func__); }
    int GetMapChannel() override { return Answer(channel, __func__); }
    void GetUVTransform(Matrix3& transform) override { transform = Answer(uvTransform, __func__); }

    int channel = 1;
    Matrix3 uvTransform;
};

// Its image is never read.
struct BitmapMap final : MapOf<BitmapTex> {
    Class_ID ClassID() override { return Answer(classid::Bitmap, __func__); }
    // With loaded false the bitmap is null, though GetMapName still gives the file.
    Bitmap* GetBitmap(TimeValue t) override { return Answer(loaded ? &bitmap : nullptr, __func__, t); }
    const WideChar* GetMapName() override { return Answer(file.c_str(), __func__); }
    // Leaves the target's pixels as they were.
    void RenderBitmap(TimeValue, Bitmap*, float, bool) override { Observe(__func__); }

    WideString file;
    bool loaded = true;
    MemoryBitmap bitmap{0, 0};
};

struct CheckerMap final : MapOf<Texmap> {
    Class_ID ClassID() override { return Answer(classid::Checker, __func__); }
    void RenderBitmap(TimeValue t, Bitmap* target, float scale, bool filter) override;

    // The first fills squares whose column and row add up to an even number, the top left one
    // included.
    std::array<Point3, 2> colors = {Point3{0, 0, 0}, {1, 1, 1}};
};

// Answers as a material of any class: it is the plug-in that must tell them apart.
struct SceneMaterial final : StdMat2 {
    // The defaults double as the answer for an index past the end of the list.
    struct Slot {
        WideString name;
        std::shared_ptr<Texmap> map;
        bool on = true;
    };

    FamilyId SuperClassID() override { return Answer(family::Material, __func__); }
    Class_ID ClassID() override { return Answer(classId, __func__); }
    const WideChar* GetName() override { return Answer(name.c_str(), __func__); }
    int NumSubMtls() override { return Answer(static_cast<int>(subs.size()), __func__); }
    // Throws std::out_of_range for an index outside the list; a null entry is handed out as it is.
    Mtl* GetSubMtl(int index) override { return Answer(subs.at(index), __func__, index); }
    IParamBlock2* GetParamBlock(int index) override;

    // Both sets of getters read the same fields, so a colour does not change with time; those
    // taking a TimeValue also report the time asked for.
    Color GetDiffuse(int, bool) override { return Answer(diffuse, __func__); }
    Color GetSpecular(int, bool) override { return Answer(specular, __func__); }
    float GetShininess(int, bool) override { return Answer(shininess, __func__); }
    Color GetDiffuse(TimeValue t) override { return Answer(diffuse, __func__, t); }
    Color GetSpecular(TimeValue t) override { return Answer(specular, __func__, t); }
    float GetShininess(TimeValue t) override { return Answer(shininess, __func__, t); }

    WStr GetSubTexmapSlotName(int slot) override { return Answer(SlotAt(slot).name.c_str(), __func__); }
    Texmap* GetSubTexmap(int slot) override { return Answer(SlotAt(slot).map.get(), __func__); }
    // This and MapEnabled answer from the same flag, so the two cannot disagree.
    bool SubTexmapOn(int slot) override { return Answer(SlotAt(slot).on, __func__); }
    bool MapEnabled(int slot) override { return Answer(SlotAt(slot).on, __func__); }
    const Slot& SlotAt(int index) const;

    WideString name;
    Class_ID classId = classid::Standard;
    Color diffuse = {0.5f, 0.5f, 0.5f};
    Color specular = {1, 1, 1};
    float shininess = 0;
    std::vector<Slot> slots;
    // Not owned: the sub-materials must live as long as this material is asked for them.
    std::vector<Mtl*> subs;
    // Keyed by index, so a block can stand at 3 with none before it. Adding blocks leaves the
    // addresses already handed out valid.
    std::map<int, ParamBlock> blocks;
};

} // namespace standin
