#pragma once

// Macros, because the resource compiler reads them too.
#define IDS_CLASS_NAME 1
#define IDS_CATEGORY 2
#define IDS_LIBRARY_DESCRIPTION 9
#define IDS_UPDATE 10
#define IDS_SETTINGS 11
#define IDS_EXPORT 12
#define IDS_MENU_TITLE 101
#define IDS_RENDER 102
#define IDS_EXPORT_ANIMATION 103
