#pragma once

#include <vector>

// The main window's menus. An item with a null name is a separator.
struct MenuItemSpec {
    const char* name;
    const char* caption;
};

struct MenuSpec {
    const char* caption;
    std::vector<MenuItemSpec> items;
};

const std::vector<MenuSpec>& mainMenuTree();
