// What the settings dialog edits: a copy of the panel's settings and of its entries as the
// order list shows them; the dialog gives back the edited copy.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "core/OrderList.h"
#include "core/PanelSettings.h"

struct TParamsData {
    core::TPanelSettings Settings;
    std::vector<core::ListedEntry> Entries;  // shortcuts and separators, each with its bar place
};

// The entries a folder gives, asked for while the dialog shows it (the bar shows them too).
using TFolderPreview = std::function<std::vector<core::ListedEntry>(const std::wstring& Folder)>;
