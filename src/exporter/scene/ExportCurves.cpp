/*
 * Exports a node's splines as cubic Bezier curves, for hair and for ordinary shapes. Hair is told
 * by the attribute that DetectHair finds; it bypasses the option and the Update filter that
 * ordinary shapes must pass, and need not be renderable. The detected values also pick the
 * material and the taper.
 */
#include "scene/SceneExporter.h"

#include "common/HostIds.h"
#include "common/HostObjects.h"
#include "common/Matrices.h"
#include "common/Names.h"
#include "common/ScopeGuard.h"
#include "model/CurveMaterial.h"
#include "model/Diffuse.h"
#include "scene/Hair.h"

namespace {

constexpr int32_t CubicOrder = 4;

std::shared_ptr<orv::Material> MaterialFor(const HairValues& values)
{
    const Point3 tip = values.taper.tipColor;
    if (values.taper.rootColor == tip) {
        auto plain = std::make_shared<orv::Diffuse>("curve");
        plain->set_color(tip.x, tip.y, tip.z);
        return plain;
    }
    auto graded = std::make_shared<orv::CurveMaterial>("curve");
    graded->set_vertex_color(true);
    // Both variations are scaled down: a hue of 10 becomes 0.01, a value of 50 becomes 0.5.
    graded->set_hue(values.hue * 0.001f);
    graded->set_value(values.value * 0.01f);
    return graded;
}

} // namespace

bool SceneExporter::ExportCurves(INode& node)
{
    Object* object = EvalObject(node, currentTime);
    if (!object)
        return false;
    // Runs before the checks below, so a node is added to the bounds even if no curve is written
    // for it.
    AddToSceneBounds(node, *object);

    // Hair nodes are new in every export, so no filter could know them.
    const HairValues values = DetectHair(*object, currentTime);
    if (!values.hair && (!options->GeneralCurves || SkippedByUpdate(node)))
        return false;

    bool deleteIt = false;
    auto* shape = ConvertObject<ShapeObject>(*object, currentTime, SplineShapeClassId, deleteIt);
    // Created after ConvertObject has set deleteIt, and covers every return from here on.
    const ScopeGuard release(DeleteConvertedObject{deleteIt, shape});
    if (!shape || (!values.hair && !shape->IsRenderable()))
        return false;
    BezierShape bezier;
    if (shape->CanMakeBezier())
        shape->MakeBezier(currentTime, bezier);

    orv::BezierCurves curves(ToNarrowName(node.GetName()));
    curves.set_material(MaterialFor(values));
    AddSplines(curves, bezier, values.taper);
    if (values.hair) {
        Box3 box;
        object->GetLocalBoundBox(currentTime, &node, hostInterface->ViewportOf(nullptr), box);
        // With a diagonal of 200 and a multiplier of 1, the radius is 0.02.
        curves.set_radius(Diagonal(box) * (options->CurveRadiusMultiplier * 0.0001f));
    } else {
        Interval valid = AllTime;
        curves.set_radius(shape->GetThickness(currentTime, valid) * options->CurveRadiusMultiplier);
    }
    curves.set_order(CubicOrder);
    curves.write(*objectLayer);
    return true;
}
