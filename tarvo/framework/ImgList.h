// An image list: many small pictures of one size in one bitmap (and its mask), so that a
// thousand icons cost the process the GDI objects of one.
#pragma once
#include <windows.h>
#include <commctrl.h>

#include <vector>

#include "framework/Handles.h"

namespace fw {

class TImageList {
public:
    // Pictures Side pixels square; the list is made with the first picture.
    explicit TImageList(int Side) : side_(Side) {}
    TImageList(const TImageList&) = delete;
    TImageList& operator=(const TImageList&) = delete;

    // A copy of the icon, drawn at the list's size, in a slot that a released one frees or a new
    // one; its index, or -1 with no icon or when the list takes no more.
    int Add(HICON Icon);
    // The slot is free for the next Add.
    void Release(int Index);
    // Every picture gone.
    void Clear();

    int Side() const { return side_; }
    // The slots, taken and free.
    int Count() const { return images_ ? ImageList_GetImageCount(images_.get()) : 0; }
    // The picture with its top left at (X, Y), its clear pixels leaving the DC as it is.
    void Draw(HDC DC, int Index, int X, int Y) const;
    // The same drawn Side pixels square.
    void DrawSized(HDC DC, int Index, int X, int Y, int Side) const;
    // A new icon of the picture; none for an index that holds none.
    UniqueIcon Icon(int Index) const;

private:
    int side_;
    UniqueImageList images_;
    std::vector<int> free_;  // released slots, taken again first
};

}  // namespace fw
