#pragma once

#include "max/Material.h"

#include <memory>
#include <variant>
#include <vector>

namespace standin {

struct Parameter {
    ParamID id;
    WideString name;
    std::variant<float, int, Point3, std::shared_ptr<Texmap>, WideString> value;
};

// A parameter that the block lacks, or has with another type, reads as zero.
class ParamBlock final : public IParamBlock2 {
public:
    explicit ParamBlock(std::vector<Parameter> parameters) : parameters(std::move(parameters)) {}

    FamilyId SuperClassID() override;
    int NumParams() override;
    ParamID IndextoID(int index) override;
    ParamDef GetParamDef(ParamID id) override;
    WStr GetLocalName(ParamID id, int tabIndex) override;
    int GetParameterType(ParamID id) override;

    float GetFloat(ParamID id, TimeValue t, int tabIndex) override;
    int GetInt(ParamID id, TimeValue t, int tabIndex) override;
    Color GetColor(ParamID id, TimeValue t, int tabIndex) override;
    Texmap* GetTexmap(ParamID id, TimeValue t, int tabIndex) override;
    const WideChar* GetStr(ParamID id, TimeValue t, int tabIndex) override;
    bool GetValue(ParamID id, TimeValue t, float& value, Interval& valid, int tabIndex) override;
    bool GetValue(ParamID id, TimeValue t, Point3& value, Interval& valid, int tabIndex) override;
    bool GetValue(ParamID id, TimeValue t, Texmap*& value, Interval& valid, int tabIndex) override;

private:
    const Parameter* Find(ParamID id) const;
    template <class T>
    const T* Read(const char* call, ParamID id, TimeValue t) const;

    std::vector<Parameter> parameters;
};

} // namespace standin
