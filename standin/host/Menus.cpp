/*
 * Joins action tables to their callbacks and finds actions through the menus. A table must be
 * adopted before it is activated or asked for, as an unknown id throws std::out_of_range.
 */
#include "host/Menus.h"

namespace standin {

void MenuItem::BindSubMenu(IMenu* menu)
{
    subMenu = Answer(static_cast<Menu*>(menu), __func__);
}

void MenuSystem::AdoptTable(ActionTable* table)
{
    // A second table with the same id replaces and frees the first.
    tables[table->id].actions.reset(table);
}

void MenuSystem::ActivateTable(ActionCallback* callback, std::uint32_t tableId)
{
    Observe(__func__, tableId);
    std::unique_ptr<ActionCallback>& active = tables.at(tableId).callback;
    // Resetting to the pointer already held would delete the callback and keep its address, so
    // repeated activation must change nothing.
    if (active.get() != callback)
        active.reset(callback);
}

ActionTable* MenuSystem::TableWithId(std::uint32_t tableId)
{
    return Answer(tables.at(tableId).actions.get(), __func__, tableId);
}

void MenuSystem::ReleaseActions()
{
    // Menu items point at actions inside the tables, so the bar is emptied before the tables are
    // freed.
    menuBar.items.clear();
    registered.clear();
    tables.clear();
}

IMenu* MenuSystem::MenuWithTitle(const WideChar* title)
{
    const auto found = std::ranges::find(registered, WideView(title), &Menu::title);
    return Answer(found == registered.end() ? nullptr : *found, __func__, title);
}

void MenuSystem::DropMenu(IMenu* menu)
{
    Observe(__func__);
    std::erase(registered, menu);
    std::erase_if(menuBar.items, [menu](const MenuItem* item) { return item->subMenu == menu; });
}

const ActionItem* MenuSystem::FindAction(WideView text) const
{
    for (const MenuItem* entry : menuBar.items) {
        // Looks one level below the bar; entries without a menu and items without an action are
        // passed over.
        for (size_t i = 0; entry->subMenu && i < entry->subMenu->items.size(); ++i) {
            const ActionItem* action = entry->subMenu->items[i]->action;
            if (action && action->name == text)
                return action;
        }
    }
    return nullptr;
}

bool MenuSystem::Pick(WideView text)
{
    const ActionItem* action = FindAction(text);
    for (const auto& [id, table] : tables) {
        // Comparing the item itself, not just its id, passes over another table that uses the same
        // id. A table not yet activated is skipped.
        if (action && table.callback && table.actions->ActionWithId(action->id) == action)
            return table.callback->RunAction(action->id);
    }
    return false;
}

} // namespace standin
