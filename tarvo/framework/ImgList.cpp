#include "framework/ImgList.h"

#include <algorithm>

namespace fw {

namespace {

// The list grows by this many slots at a time.
constexpr int kGrowBy = 64;

}  // namespace

int TImageList::Add(HICON Icon) {
    if (!Icon) return -1;
    if (!images_) images_.reset(ImageList_Create(side_, side_, ILC_COLOR32 | ILC_MASK, 0, kGrowBy));
    if (!images_) return -1;
    const int slot = free_.empty() ? -1 : free_.back();
    int index = -1;
    // An icon of the list's size goes in as its two bitmaps: the list's own copying of an icon
    // reloads it from its file first.
    ICONINFO info{};
    if (GetIconInfo(Icon, &info)) {
        const UniqueBitmap color(info.hbmColor), mask(info.hbmMask);
        BITMAP bitmap{};
        if (color && GetObjectW(color.get(), sizeof bitmap, &bitmap) && bitmap.bmWidth == side_ && bitmap.bmHeight == side_)
            index = slot >= 0 ? (ImageList_Replace(images_.get(), slot, color.get(), mask.get()) ? slot : -1)
                              : ImageList_Add(images_.get(), color.get(), mask.get());
    }
    if (index < 0) index = ImageList_ReplaceIcon(images_.get(), slot, Icon);
    if (index >= 0 && slot >= 0) free_.pop_back();
    return index;
}

void TImageList::Release(int Index) {
    if (Index >= 0 && std::find(free_.begin(), free_.end(), Index) == free_.end()) free_.push_back(Index);
}

void TImageList::Clear() {
    if (images_) ImageList_RemoveAll(images_.get());
    free_.clear();
}

void TImageList::Draw(HDC DC, int Index, int X, int Y) const {
    if (Index >= 0 && images_) ImageList_Draw(images_.get(), Index, DC, X, Y, ILD_NORMAL);
}

void TImageList::DrawSized(HDC DC, int Index, int X, int Y, int Side) const {
    if (Side == side_) return Draw(DC, Index, X, Y);
    const UniqueIcon icon = Icon(Index);
    if (icon) DrawIconEx(DC, X, Y, icon.get(), Side, Side, 0, nullptr, DI_NORMAL);
}

UniqueIcon TImageList::Icon(int Index) const {
    if (Index < 0 || Index >= Count()) return nullptr;
    return UniqueIcon(ImageList_GetIcon(images_.get(), Index, ILD_NORMAL));
}

}  // namespace fw
