/*
 * Puts the plug-in's menu into the host's menu bar and takes it out again. The menu is recognised
 * by its title: InstallMenu adds nothing if one exists, RemoveMenu stops if none does.
 */
#include "plugin/Menu.h"

#include "plugin/Strings.h"

void InstallMenu(QVRExp& plugin)
{
    ActionManager& actions = *GUP::Max()->Actions();
    // Comes before the early return, so the action table is activated even when the menu is
    // already there.
    actions.ActivateTable(plugin.callback, ActionTableId);

    MenuManager& menus = *GUP::Max()->Menus();
    // A copy, since the next GetResourceString call overwrites the buffer.
    const WStr title = GetResourceString(IDS_MENU_TITLE);
    if (menus.MenuWithTitle(title.data()))
        return;

    IMenu* menuBar = menus.MainMenuBar();
    const ActionTable* table = actions.TableWithId(ActionTableId);
    menus.AddMenuBarContext(MenuContextId, title.data());
    IMenu* menu = GetIMenu();
    menu->SetMenuTitle(title.data());
    menus.AddMenu(menu);
    menus.SetContextMenu(MenuContextId, menu);

    for (const Action& action : Actions) {
        IMenuItem* item = GetIMenuItem();
        item->BindAction(table->ActionWithId(action.id));
        menu->AppendItem(item);
    }

    IMenuItem* entry = GetIMenuItem();
    entry->BindSubMenu(menu);
    menuBar->AppendItem(entry);
    menus.RedrawMenuBar();
}

void RemoveMenu(QVRExp& /*plugin*/)
{
    MenuManager& menus = *GUP::Max()->Menus();
    IMenu* menu = menus.MenuWithTitle(GetResourceString(IDS_MENU_TITLE));
    if (!menu)
        return;
    // The later items move down after each removal, so index 0 is right until the menu is empty.
    while (menu->ItemCount() > 0)
        menu->RemoveItemAt(0);
    menus.SetContextMenu(MenuContextId, nullptr);
    menus.DropMenu(menu);
    menus.RedrawMenuBar();
}

void OnMenuInstallNotify(void* plugin, NotifyInfo* /*info*/)
{
    if (plugin)
        InstallMenu(*static_cast<QVRExp*>(plugin));
}

void OnMenuRemoveNotify(void* plugin, NotifyInfo* /*info*/)
{
    if (plugin)
        RemoveMenu(*static_cast<QVRExp*>(plugin));
}
