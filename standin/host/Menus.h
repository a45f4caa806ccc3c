/*
 * Models the menus as linked objects: an entry of the bar leads to a menu, whose items lead to
 * actions. MenuSystem owns the menus, items, tables and callbacks, and the links between them are
 * plain pointers. A user's pick follows these links to an action and then runs the callback of the
 * table that holds it.
 */
#pragma once

#include "host/Calls.h"
#include "max/Menus.h"

#include <deque>
#include <map>
#include <memory>

namespace standin {

struct Menu;

struct MenuItem final : IMenuItem {
    // The item's id is read for the report, so the item must not be null.
    void BindAction(const ActionItem* item) override { action = Answer(item, __func__, item->id); }
    void BindSubMenu(IMenu* menu) override;

    const ActionItem* action = nullptr;
    Menu* subMenu = nullptr;
};

struct Menu final : IMenu {
    void SetMenuTitle(const WideChar* text) override { title = Answer(text, __func__, text); }
    int ItemCount() override { return Answer(static_cast<int>(items.size()), __func__); }
    void AppendItem(IMenuItem* item) override
    {
        // The cast is unchecked: the item must be a MenuItem, as NewMenuItem makes.
        items.push_back(Answer(static_cast<MenuItem*>(item), __func__));
    }
    // The index must lie within the list. Later items move down by one; the removed item itself
    // lives on in the MenuSystem.
    void RemoveItemAt(int index) override { items.erase(items.begin() + Answer(index, __func__, index)); }

    // Holds its own copy of the text, so the caller's may go away.
    WideString title;
    std::vector<MenuItem*> items;
};

// The menu bar and the actions behind it.
class MenuSystem final : public ActionManager, public MenuManager {
public:
    void AddContext(std::uint32_t contextId, const WideChar* name) override
    {
        Observe(__func__, contextId, name);
    }
    void ActivateTable(ActionCallback* callback, std::uint32_t tableId) override;
    ActionTable* TableWithId(std::uint32_t tableId) override;

    IMenu* MainMenuBar() override { return Answer(&menuBar, __func__); }
    IMenu* MenuWithTitle(const WideChar* title) override;
    // Makes the menu findable by title; it shows on the bar only through an item bound to it.
    void AddMenu(IMenu* menu) override { registered.push_back(Answer(static_cast<Menu*>(menu), __func__)); }
    void DropMenu(IMenu* menu) override;
    void AddMenuBarContext(std::uint32_t contextId, const WideChar* name) override
    {
        Observe(__func__, contextId, name);
    }
    void SetContextMenu(std::uint32_t contextId, IMenu* menu) override
    {
        Observe(__func__, contextId, menu != nullptr);
    }
    void RedrawMenuBar() override { Observe(__func__); }

    // A deque keeps the addresses of its elements when it grows at the end, which the pointers in
    // menus and items depend on. Nothing is taken out, so a dropped menu stays valid as long as
    // the MenuSystem.
    IMenu* NewMenu() { return &menus.emplace_back(); }
    IMenuItem* NewMenuItem() { return &items.emplace_back(); }
    // Takes ownership of the table.
    void AdoptTable(ActionTable* table);
    // Drops the menus and frees the tables and callbacks, which must go before the plug-in's code does.
    void ReleaseActions();

    // Runs the action that a user would find under that text. False when there is none.
    bool Pick(WideView text);

    Menu menuBar;

private:
    // The callback is empty until ActivateTable sets it. Declared last, it is freed before its
    // actions.
    struct Table {
        std::unique_ptr<ActionTable> actions;
        std::unique_ptr<ActionCallback> callback;
    };

    const ActionItem* FindAction(WideView text) const;

    std::map<std::uint32_t, Table> tables;
    std::deque<Menu> menus;
    std::deque<MenuItem> items;
    // Not owned; these point into menus.
    std::vector<Menu*> registered;
};

} // namespace standin
