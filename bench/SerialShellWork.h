// The shell work of one scan of a shortcut folder and nothing else, in one loop on the calling
// thread with one link object: load, resolve, target path, icon location, icon, description.
// The baseline that the panel's own reading of a folder is measured against.
#pragma once
#include <string>
#include <vector>

#include "framework/FileSearch.h"
#include "framework/Shell.h"

namespace bench {

// The icons are the caller's, freed after the timing, as a build's stay with its buttons.
inline std::vector<fw::UniqueIcon> SerialShellWork(const std::wstring& folder) {
    std::vector<fw::UniqueIcon> icons;
    fw::ComScope com;
    fw::TShellLinkReader link;
    for (fw::TFileSearch search(folder + L"\\*.lnk"); search.Found(); search.Next()) {
        const std::wstring path = folder + L"\\" + search.Name();
        if (!link.Load(path)) continue;
        link.Resolve();
        const std::wstring target = link.Path();
        int index = 0;
        std::wstring iconFile = link.IconLocation(index);
        if (iconFile.empty()) iconFile = target;
        icons.push_back(iconFile.empty() ? fw::AssociatedIcon(path) : fw::ExtractSmallIcon(iconFile, index));
        link.Description();
    }
    return icons;
}

}  // namespace bench
