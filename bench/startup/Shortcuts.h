// A folder of shortcut files made through the shell's link object, removed again at the end.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "DistinctPrograms.h"

namespace bench {

class ShortcutFolder {
public:
    // Creates `path` with `count` shortcuts, each with a description, to programs of their own
    // (bench/DistinctPrograms.h, in the folder PATH-programs). COM must be initialised on this
    // thread.
    ShortcutFolder(std::wstring path, int count);
    ~ShortcutFolder();
    ShortcutFolder(const ShortcutFolder&) = delete;
    ShortcutFolder& operator=(const ShortcutFolder&) = delete;

    const std::wstring& Path() const { return path_; }
    // False if the folder or a shortcut could not be made.
    bool Made() const { return made_; }

private:
    std::wstring path_;
    std::unique_ptr<DistinctPrograms> programs_;
    std::vector<std::wstring> files_;
    bool made_ = false;
};

}  // namespace bench
