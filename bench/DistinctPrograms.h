// Programs for a benchmark's shortcuts to point at, one file each, as the shortcuts of a real
// folder point at different programs: hard links (copies where a link cannot be made), under
// names of their own, to the system folder's programs that have an icon, by turns (one without,
// a damaged shortcut's case, takes the panel's stand-in path). Header only.
#pragma once
#include <windows.h>
#include <shellapi.h>

#include <string>
#include <vector>

namespace bench {

class DistinctPrograms {
public:
    // Makes `folder` with `count` programs in it; Made() tells whether all were made.
    DistinctPrograms(std::wstring folder, int count) : folder_(std::move(folder)) {
        wchar_t system[MAX_PATH];
        GetSystemDirectoryW(system, MAX_PATH);
        std::vector<std::wstring> sources;
        WIN32_FIND_DATAW found;
        const HANDLE search = FindFirstFileW((std::wstring(system) + L"\\*.exe").c_str(), &found);
        if (search != INVALID_HANDLE_VALUE) {
            do {
                std::wstring path = std::wstring(system) + L"\\" + found.cFileName;
                if (ExtractIconExW(path.c_str(), -1, nullptr, nullptr, 0) > 0) sources.push_back(std::move(path));
            } while (FindNextFileW(search, &found));
            FindClose(search);
        }
        if (sources.empty() || (!CreateDirectoryW(folder_.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS))
            return;
        for (int i = 0; i < count; ++i) {
            const std::wstring& source = sources[static_cast<size_t>(i) % sources.size()];
            const std::wstring name = source.substr(source.find_last_of(L'\\') + 1);
            std::wstring path = folder_ + L"\\" + std::to_wstring(i + 1) + L" " + name;
            if (!CreateHardLinkW(path.c_str(), source.c_str(), nullptr) && !CopyFileW(source.c_str(), path.c_str(), FALSE))
                return;
            paths_.push_back(std::move(path));
        }
        made_ = true;
    }
    ~DistinctPrograms() {
        for (const std::wstring& path : paths_) DeleteFileW(path.c_str());
        RemoveDirectoryW(folder_.c_str());
    }
    DistinctPrograms(const DistinctPrograms&) = delete;
    DistinctPrograms& operator=(const DistinctPrograms&) = delete;

    bool Made() const { return made_; }
    const std::vector<std::wstring>& Paths() const { return paths_; }

private:
    std::wstring folder_;
    std::vector<std::wstring> paths_;
    bool made_ = false;
};

}  // namespace bench
