/*
 * Describes the plug-in to the host: its names, family, class id and action table, through a
 * descriptor of which Exports.cpp holds an instance.
 */
#pragma once

#include "common/HostIds.h"
#include "max/Plugin.h"
#include "plugin/Strings.h"

inline constexpr Class_ID QVRExpClassId{0x738b0119, 0x58ae7ae2};

class QVRExpClassDesc final : public ClassDesc {
public:
    int IsListed() override { return 1; }
    GUP* CreateUtility(bool loading) override;
    // Points into GetResourceString's shared buffer, so the text lasts only until the next lookup.
    const WideChar* DisplayClassName() override { return GetResourceString(IDS_CLASS_NAME); }
    FamilyId FamilyCode() override { return GlobalUtilityFamily; }
    Class_ID PluginClassId() override { return QVRExpClassId; }
    const WideChar* CategoryName() override { return GetResourceString(IDS_CATEGORY); }
    int ActionTableCount() override { return 1; }
    ActionTable* ActionTableAt(int index) override;

private:
    ActionTable* actionTable = nullptr; // the host's, once it has asked for it
};
