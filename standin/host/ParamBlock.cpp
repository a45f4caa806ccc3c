#include "host/ParamBlock.h"

#include "host/Calls.h"
#include "host/Ids.h"

namespace standin {
namespace {

template <class T>
T OrZero(const T* value)
{
    return value ? *value : T{};
}

template <class T>
bool Assign(T& target, const T* value)
{
    if (value)
        target = *value;
    return value != nullptr;
}

} // namespace

const Parameter* ParamBlock::Find(ParamID id) const
{
    const auto found = std::ranges::find(parameters, id, &Parameter::id);
    return found == parameters.end() ? nullptr : &*found;
}

template <class T>
const T* ParamBlock::Read(const char* call, ParamID id, TimeValue t) const
{
    Observe(call, id, t);
    const Parameter* parameter = Find(id);
    return parameter ? std::get_if<T>(&parameter->value) : nullptr;
}

FamilyId ParamBlock::SuperClassID()
{
    return Answer(family::ParamBlock, __func__);
}

int ParamBlock::NumParams()
{
    return Answer(static_cast<int>(parameters.size()), __func__);
}

ParamID ParamBlock::IndextoID(int index)
{
    return Answer(parameters.at(index).id, __func__);
}

ParamDef ParamBlock::GetParamDef(ParamID id)
{
    constexpr int typeCodes[] = {0, 1, 2, 15, 8}; // in the order of Parameter's variant
    Observe(__func__, id);
    const Parameter* parameter = Find(id);
    return parameter ? ParamDef{parameter->name.c_str(), typeCodes[parameter->value.index()]}
                     : ParamDef{WIDE(""), 0};
}

WStr ParamBlock::GetLocalName(ParamID id, int /*tabIndex*/)
{
    return GetParamDef(id).int_name;
}

int ParamBlock::GetParameterType(ParamID id)
{
    return GetParamDef(id).type;
}

float ParamBlock::GetFloat(ParamID id, TimeValue t, int /*tabIndex*/)
{
    return OrZero(Read<float>(__func__, id, t));
}

int ParamBlock::GetInt(ParamID id, TimeValue t, int /*tabIndex*/)
{
    return OrZero(Read<int>(__func__, id, t));
}

Color ParamBlock::GetColor(ParamID id, TimeValue t, int /*tabIndex*/)
{
    const Point3 color = OrZero(Read<Point3>(__func__, id, t));
    return {color.x, color.y, color.z};
}

Texmap* ParamBlock::GetTexmap(ParamID id, TimeValue t, int /*tabIndex*/)
{
    return OrZero(Read<std::shared_ptr<Texmap>>(__func__, id, t)).get();
}

const WideChar* ParamBlock::GetStr(ParamID id, TimeValue t, int /*tabIndex*/)
{
    const auto* text = Read<WideString>(__func__, id, t);
    return text ? text->c_str() : nullptr;
}

bool ParamBlock::GetValue(ParamID id, TimeValue t, float& value, Interval& /*valid*/, int /*tabIndex*/)
{
    return Assign(value, Read<float>(__func__, id, t));
}

bool ParamBlock::GetValue(ParamID id, TimeValue t, Point3& value, Interval& /*valid*/, int /*tabIndex*/)
{
    return Assign(value, Read<Point3>(__func__, id, t));
}

bool ParamBlock::GetValue(ParamID id, TimeValue t, Texmap*& value, Interval& /*valid*/, int /*tabIndex*/)
{
    const auto* map = Read<std::shared_ptr<Texmap>>(__func__, id, t);
    if (map)
        value = map->get();
    return map != nullptr;
}

} // namespace standin
