/*
 * Makes hair exportable by turning it into spline shapes for a limited time. WithHairAsSplines
 * runs a script that converts the hairs of each Hair and Fur modifier to splines and attaches the
 * modifier's values as a custom attribute, then does the work, then deletes those shapes. In
 * between, DetectHair can find the attribute on an object and read the values back, which
 * ExportCurves uses for material and taper.
 */
#include "scene/Hair.h"

#include "scene/MaxScript.h"

namespace {

// A parameter's id is its place in the script's definition.
enum HairParameter : ParamID { StartRadius, EndRadius, Delete, RootColor, TipColor, Hue, Value };

// Must equal the name the script gives the attribute definition, since DetectHair compares the
// two.
constexpr WideView HairAttributeName = WIDE("zephrel_hair_and_fur_data");

// MAXScript ignores case, so `obj` is OBJ: everything is read from the modifier before it is assigned.
constexpr const WideChar* HairAndFurScript =
    WIDE("zephrel_hair_and_fur_data = attributes zephrel_hair_and_fur_data\n"
         "(\n"
         "  parameters data\n"
         "  (\n"
         "    zephrel_start_radius type:#float default:1\n"
         "    zephrel_end_radius type:#float default:1\n"
         "    zephrel_delete type:#boolean default:True\n"
         "    zephrel_root_color type:#color\n"
         "    zephrel_tip_color type:#color\n"
         "    zephrel_hue type:#float default:10\n"
         "    zephrel_value type:#float default:50\n"
         "  )\n"
         ")\n"
         "for OBJ in Geometry where OBJ.modifiers[#Hair_and_Fur]!=undefined do\n"
         "(\n"
         "  if OBJ != undefined do\n"
         "  (\n"
         "    root = OBJ.modifiers[#Hair_and_Fur].HairRootThickness\n"
         "    tip = OBJ.modifiers[#Hair_and_Fur].HairTipThickness\n"
         "    name = OBJ.name\n"
         "    tc = OBJ.modifiers[#Hair_and_Fur].MaterialTipColor\n"
         "    rc = OBJ.modifiers[#Hair_and_Fur].MaterialRootColor\n"
         "    hv = OBJ.modifiers[#Hair_and_Fur].MaterialHueVariation\n"
         "    vv = OBJ.modifiers[#Hair_and_Fur].MaterialValueVariation\n"
         "    obj = OBJ.modifiers[#Hair_and_Fur].ConvertHairsToSplines instance:OBJ\n"
         "    obj.name = name\n"
         "    custAttributes.add obj zephrel_hair_and_fur_data\n"
         "    obj.zephrel_start_radius = root\n"
         "    obj.zephrel_end_radius = tip\n"
         "    obj.zephrel_root_color = rc\n"
         "    obj.zephrel_tip_color = tc\n"
         "    obj.zephrel_hue = hv\n"
         "    obj.zephrel_value = vv\n"
         "  )\n"
         ")\n");

// isProperty asks only whether the parameter exists, so its value does not matter: a shape that
// carries zephrel_delete is deleted.
constexpr const WideChar* DeleteHairCurvesScript =
    WIDE("for OBJ in Shapes where isProperty OBJ.baseObject #zephrel_delete == true do "
         "( if OBJ != undefined do delete OBJ )");

void ReadHairValues(IParamBlock2& block, TimeValue t, HairValues& values)
{
    const auto read = [&](HairParameter id, auto& value) {
        Interval valid = NoTime;
        block.GetValue(id, t, value, valid, 0);
    };
    // The ids rely on the parameters' order in the script. Delete is not read, because its
    // presence alone marks the shape.
    read(StartRadius, values.taper.rootRadius);
    read(EndRadius, values.taper.tipRadius);
    read(RootColor, values.taper.rootColor);
    read(TipColor, values.taper.tipColor);
    read(Hue, values.hue);
    read(Value, values.value);
}

} // namespace

void WithHairAsSplines(const std::function<void()>& work)
{
    // No ScopeGuard: a clean-up that fails gets a second try, since what it leaves is in the artist's scene.
    try {
        // Inside the try, so that splines made before a script error are deleted too.
        RunMaxScript(HairAndFurScript);
        work();
        RunMaxScript(DeleteHairCurvesScript);
    } catch (...) {
        // Reached also when the deletion above threw. If this one throws as well, its exception
        // replaces the first.
        RunMaxScript(DeleteHairCurvesScript);
        throw;
    }
}

HairValues DetectHair(Object& object, TimeValue t)
{
    HairValues values;
    ICustAttribContainer* attributes = object.GetCustAttribContainer();
    // A null container ends the loop before it starts, so the default values are returned.
    for (int i = 0; attributes && i < attributes->GetNumCustAttribs(); ++i) {
        CustAttrib* attribute = attributes->GetCustAttrib(i);
        if (!attribute || attribute->GetName() != HairAttributeName)
            continue;
        // Set even without a parameter block; the other values then keep their defaults.
        values.hair = true;
        if (IParamBlock2* block = attribute->GetParamBlock(0))
            ReadHairValues(*block, t, values);
    }
    return values;
}
