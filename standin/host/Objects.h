/*
 * Gives each kind of scene object its data and its answers to the SDK's calls. ObjectOf supplies
 * what the families share, and ObjectKey lets an object answer for another time by looking up the
 * key that holds then. Objects without keys are constant. Getters that go through At follow the
 * animation; the others answer from the object that was asked.
 */
#pragma once

#include "host/Calls.h"
#include "host/Ids.h"
#include "host/Keyed.h"
#include "host/ParamBlock.h"
#include "max/Mesh.h"
#include "max/Node.h"
#include "max/Shape.h"

namespace standin {

// The result is the axis-aligned box around the moved corners, so a rotation can make it larger
// than the original.
Box3 Transformed(const Box3& box, const Matrix3& matrix);

// The keys of a node's object stand for one animated object: asked about another time, each answers for
// the key that holds then, provided that is of its own kind.
struct ObjectKey {
    // The interval comes from the key that holds at t, not from the object being asked.
    Interval ValidityAt(TimeValue t) const { return keys ? keys->At(t).valid : AllTime; }

    template <class Kind>
    const Kind& At(TimeValue t, const Kind* self) const
    {
        // A null value or an object of another kind fails the cast, and the object then answers
        // for itself.
        const auto* other = keys ? dynamic_cast<const Kind*>(keys->At(t).value.get()) : nullptr;
        return other ? *other : *self;
    }

    // Not owned: the keys must outlive this object and its copies. Null when the object has no
    // animation.
    const Keyed<std::shared_ptr<Object>>* keys = nullptr;
};

// What the objects of all families share. Unless it says otherwise, an object converts only to its own class.
template <class Base, FamilyId Family>
struct ObjectOf : Base, ObjectKey {
    FamilyId SuperClassID() override { return Answer(Family, __func__); }
    Class_ID ClassID() override { return Answer(classId, __func__); }
    Interval ObjectValidity(TimeValue t) override { return Answer(ValidityAt(t), __func__, t); }
    bool CanConvertToType(Class_ID id) override { return Answer(id == classId, __func__); }
    Object* ConvertToType(TimeValue t, Class_ID id) override
    {
        // Hands out the object itself, which the caller must not delete.
        return Answer(id == classId ? this : nullptr, __func__, t);
    }

    void GetLocalBoundBox(TimeValue t, INode*, Viewport*, Box3& box) override
    {
        box = Answer(bounds, __func__, t);
    }
    void GetWorldBoundBox(TimeValue t, INode* node, Viewport*, Box3& box) override
    {
        // The box is turned into world space with the node's matrix at t, so the node must not be
        // null.
        box = Answer(Transformed(bounds, node->GetObjTMAfterWSM(t)), __func__, t);
    }

    void DeleteMe() override
    {
        // Fits only an object made with new, such as a converted copy. After the delete no member
        // may be touched; the call's name is static text.
        delete this;
        Observe(__func__);
    }

    Class_ID classId = classid::Other;
    Box3 bounds;
};

struct Helper final : ObjectOf<Object, family::Helper> {};

struct MeshObject final : ObjectOf<TriObject, family::Geometry> {
    bool IsSubClassOf(Class_ID) override { return Answer(false, __func__); } // whatever class it claims
    bool IsDeformable() override { return Answer(deformable, __func__); }
    bool CanConvertToType(Class_ID id) override
    {
        // Does not look at the object's own class: a mesh of class Other can convert, and one of
        // class Mesh cannot when convertible is false.
        return Answer(convertible && id == classid::Mesh, __func__);
    }
    Object* ConvertToType(TimeValue t, Class_ID id) override;
    // Answer takes and returns by value, so the address goes through it; passing the mesh would
    // return a reference to a temporary copy.
    const Mesh& TriangleMesh() override { return *Answer(&mesh, __func__); }

    Mesh mesh;
    bool deformable = true;
    bool convertible = true;
};

struct Camera final : ObjectOf<CameraObject, family::Camera> {
    // The size the caller filled in is reported before the whole state is overwritten.
    void EvalCameraState(TimeValue t, Interval&, CameraState* result) override
    {
        *result = Answer(At(t, this).state, __func__, t, result->size);
    }

    CameraState state = {.fov = 0.7853982f, .farClip = 1000};
};

template <class Base>
struct LightOf : ObjectOf<Base, family::Light> {
    int Type() override { return Answer(code, __func__); }
    float GetIntensity(TimeValue t, Interval&) override
    {
        // Here the kind is LightOf with the same Base, so a key holding a light of another base
        // leaves this light's own values in force. The caller's interval is not narrowed.
        return Answer(this->At(t, this).intensity, __func__, t);
    }
    Point3 GetRGBColor(TimeValue t, Interval&) override
    {
        return Answer(this->At(t, this).color, __func__, t);
    }

    int code = 0;
    float intensity = 1;
    Point3 color = {1, 1, 1};
};

struct StandardLight final : LightOf<GenLight> {};

struct PhotometricLight final : LightOf<LightscapeLight> {
    int DistributionCode() override { return Answer(distribution, __func__); }
    float PowerInLumen(TimeValue t, Interval&) override { return Answer(At(t, this).lumen, __func__, t); }
    float ColorTemperature(TimeValue t, Interval&) override
    {
        return Answer(At(t, this).kelvin, __func__, t);
    }
    float EmitterRadius(TimeValue t, Interval&) override { return Answer(At(t, this).radius, __func__, t); }
    // Writes at most room points but returns how many there are, so a caller can tell that its
    // buffer was too small.
    int EmitterPoints(Point3* buffer, int room) override;
    IParamBlock2* GetParamBlockByID(int id) override
    {
        // Other ids answer null, and so does 3 when no web has been set.
        return Answer(id == 3 ? web.get() : nullptr, __func__);
    }

    float lumen = 1000;
    float kelvin = 6500;
    int distribution = 0;
    float radius = 1;
    std::vector<Point3> points;
    std::unique_ptr<ParamBlock> web;
};

struct SkyLight final : ObjectOf<Object, family::Light> {
    // The first reference is empty, as some of a real light's are.
    int NumRefs() override { return Answer(2, __func__); }
    // A caller must go through the references and skip nulls to find the block at index 1, which
    // may be null as well.
    ReferenceMaker* GetReference(int index) override
    {
        return Answer(index == 1 ? block.get() : nullptr, __func__);
    }

    std::unique_ptr<ParamBlock> block;
};

struct Attribute final : CustAttrib {
    Attribute(WideString name, std::vector<Parameter> parameters)
        : name(std::move(name)), block(std::move(parameters))
    {}

    FamilyId SuperClassID() override { return Answer(family::Attribute, __func__); }
    const WideChar* GetName() override { return Answer(name.c_str(), __func__); }
    IParamBlock2* GetParamBlock(int index) override
    {
        // An attribute has a single block, at index 0.
        return Answer(index == 0 ? &block : nullptr, __func__);
    }

    WideString name;
    ParamBlock block;
};

// Unless it is a spline shape already, it converts to a new one.
struct Shape final : ObjectOf<ShapeObject, family::Shape>, ICustAttribContainer {
    bool IsRenderable() override { return Answer(renderable, __func__); }
    // The answer is yes for a spline and no for anything else, the shape's own class included.
    bool CanConvertToType(Class_ID id) override { return Answer(id == classid::Spline, __func__); }
    Object* ConvertToType(TimeValue t, Class_ID id) override;
    bool CanMakeBezier() override { return Answer(true, __func__); }
    // The splines are constant and held by a shared pointer, so they are not copied for each
    // caller.
    void MakeBezier(TimeValue t, BezierShape& shape) override { shape = Answer(bezier, __func__, t); }
    float GetThickness(TimeValue t, Interval&) override { return Answer(thickness, __func__, t); }

    ICustAttribContainer* GetCustAttribContainer() override
    {
        // Null stands for no attributes, so the caller must check before asking for their number.
        return Answer(attributes.empty() ? nullptr : this, __func__);
    }
    int GetNumCustAttribs() override { return Answer(static_cast<int>(attributes.size()), __func__); }
    // The address leads into the vector: adding attributes later may leave it dangling.
    CustAttrib* GetCustAttrib(int index) override { return Answer(&attributes.at(index), __func__); }

    // Sets the splines, their count and the bounds together, which writing to bezier directly
    // would not. Bounds grow from what they already hold; without any knots they become a single
    // point.
    void SetSplines(std::vector<Spline3D> splines);

    BezierShape bezier;
    float thickness = 1;
    bool renderable = true;
    std::vector<Attribute> attributes;
};

} // namespace standin
