/*
 * Declares how a plug-in publishes commands and hangs them in the host's menus. An ActionTable
 * takes an array of ActionDescription and holds ActionItem entries, looked up by action id.
 * ActionManager pairs a table's id with an ActionCallback, whose RunAction receives the id of an
 * action. A menu item is bound to an ActionItem or to another IMenu, and MenuManager gives access
 * to the menu bar and to menus by title.
 */
#pragma once

#include "max/Basics.h"
#include "platform/Resources.h"

#include <vector>

// The three texts are numbers in the plug-in's string table.
struct ActionDescription {
    int id;
    unsigned description;
    unsigned name;
    unsigned category;
};

// The category of an ActionDescription has no counterpart here, and the texts are strings instead
// of numbers.
struct ActionItem {
    int id;
    WideString description;
    WideString name;
};

struct ActionTable final : HostHeapObject {
    MAX_SDK_API ActionTable(std::uint32_t id, std::uint32_t contextId, const WStr& name, void* accelerators,
                            int count, const ActionDescription* descriptions, platform::ModuleHandle module);

    MAX_SDK_API const ActionItem* ActionWithId(int actionId) const;

    std::uint32_t id;
    std::uint32_t contextId;
    WStr name;
    // Growing this vector may move its items, so a pointer to one holds only until then.
    std::vector<ActionItem> actions;
};

class ActionCallback : public HostHeapObject {
public:
    virtual ~ActionCallback() = default;
    virtual bool RunAction(int id) = 0;
};

class ActionManager {
public:
    virtual ~ActionManager() = default;
    virtual void AddContext(std::uint32_t contextId, const WideChar* name) = 0;
    virtual void ActivateTable(ActionCallback* callback, std::uint32_t tableId) = 0;
    virtual ActionTable* TableWithId(std::uint32_t tableId) = 0;
};

// IMenuItem and IMenu refer to each other, so one name must be declared first.
class IMenu;

class IMenuItem {
public:
    virtual ~IMenuItem() = default;
    virtual void BindAction(const ActionItem* action) = 0;
    virtual void BindSubMenu(IMenu* menu) = 0;
};

class IMenu {
public:
    virtual ~IMenu() = default;
    virtual void SetMenuTitle(const WideChar* title) = 0;
    virtual int ItemCount() = 0;
    virtual void AppendItem(IMenuItem* item) = 0;
    virtual void RemoveItemAt(int index) = 0;
};

class MenuManager {
public:
    virtual ~MenuManager() = default;
    virtual IMenu* MainMenuBar() = 0;
    virtual IMenu* MenuWithTitle(const WideChar* title) = 0;
    virtual void AddMenu(IMenu* menu) = 0;
    virtual void DropMenu(IMenu* menu) = 0;
    virtual void AddMenuBarContext(std::uint32_t contextId, const WideChar* name) = 0;
    virtual void SetContextMenu(std::uint32_t contextId, IMenu* menu) = 0;
    virtual void RedrawMenuBar() = 0;
};

// New ones, which the host owns.
MAX_SDK_API IMenu* GetIMenu();
MAX_SDK_API IMenuItem* GetIMenuItem();
