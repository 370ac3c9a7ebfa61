// A folder of shortcut files made through the shell's link object, removed again at the end.
#pragma once
#include <string>
#include <vector>

namespace bench {

class ShortcutFolder {
public:
    // Creates `path` with `count` shortcuts to programs of the system folder, each with a
    // description. COM must be initialised on this thread.
    ShortcutFolder(std::wstring path, int count);
    ~ShortcutFolder();
    ShortcutFolder(const ShortcutFolder&) = delete;
    ShortcutFolder& operator=(const ShortcutFolder&) = delete;

    const std::wstring& Path() const { return path_; }
    // False if the folder or a shortcut could not be made.
    bool Made() const { return made_; }

private:
    std::wstring path_;
    std::vector<std::wstring> files_;
    bool made_ = false;
};

}  // namespace bench
