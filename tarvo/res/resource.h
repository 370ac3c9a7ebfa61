// Identifiers of the program's resources, shared by tarvo.rc and the code.
#pragma once

#define IDR_EMBLEM 101  // RCDATA: the About box's emblem, a GIF
#define IDI_GEAR 102    // ICON: the settings window's icon
#define IDB_FOLDER 103  // BITMAP: the browse button's glyph, on magenta
