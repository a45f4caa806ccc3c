/*
 * Creates the plug-in object and the table of its actions, whose rows come from the same Actions
 * list that InstallMenu looks up by id.
 */
#include "plugin/QVRExpClassDesc.h"

#include "plugin/QVRExp.h"

GUP* QVRExpClassDesc::CreateUtility(bool /*loading*/)
{
    return new QVRExp;
}

ActionTable* QVRExpClassDesc::ActionTableAt(int /*index*/)
{
    // Built once; each later call gets the same table.
    if (actionTable)
        return actionTable;

    constexpr int count = std::ssize(Actions);
    ActionDescription rows[count];
    std::ranges::transform(Actions, rows, [](const Action& action) {
        return ActionDescription{
            .id = action.id, .description = action.text, .name = action.text, .category = 0};
    });
    const WStr name = GetResourceString(IDS_MENU_TITLE);
    actionTable = new ActionTable(ActionTableId, ActionContextId, name, nullptr, count, rows, moduleHandle);
    GetCOREInterface()->Actions()->AddContext(ActionContextId, name.data());
    return actionTable;
}
