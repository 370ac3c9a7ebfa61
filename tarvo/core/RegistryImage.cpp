#include "core/RegistryImage.h"

#include <vector>

#include "core/RegistryLayout.h"

namespace core {

namespace {

// The keys at `path` and below it.
std::vector<TKeyPath> Tree(const TRegistryImage& image, const TKeyPath& path) {
    std::vector<TKeyPath> tree;
    const std::wstring below = path.second + L"\\";
    // Every key of the tree starts with the path, but so may others ("Buttons.written").
    for (auto it = image.Keys.lower_bound(path);
         it != image.Keys.end() && it->first.first == path.first && it->first.second.starts_with(path.second); ++it) {
        const std::wstring& key = it->first.second;
        if (key == path.second || key.starts_with(below)) tree.push_back(it->first);
    }
    return tree;
}

class TStepOnImage {
public:
    TStepOnImage(TRegistryImage& image, TKeyPath key) : image_(image), key_(std::move(key)) {}

    TStepOutcome operator()(const TCreateKey&) const {
        for (size_t slash = key_.second.find(L'\\'); slash != std::wstring::npos;
             slash = key_.second.find(L'\\', slash + 1))
            image_.Keys[{key_.first, key_.second.substr(0, slash)}];
        image_.Keys[key_];
        return TStepOutcome::Done;
    }

    TStepOutcome operator()(const TSetValue& set) const {
        const auto key = image_.Keys.find(key_);
        if (key == image_.Keys.end()) return TStepOutcome::NoKey;
        key->second[set.Name] = set.Data;
        return TStepOutcome::Done;
    }

    TStepOutcome operator()(const TDeleteValue& deletion) const {
        const auto key = image_.Keys.find(key_);
        if (key == image_.Keys.end()) return TStepOutcome::NoKey;
        return key->second.erase(deletion.Name) ? TStepOutcome::Done : TStepOutcome::Failed;
    }

    TStepOutcome operator()(const TDeleteSubkey& deletion) const {
        if (!image_.Keys.contains(key_)) return TStepOutcome::NoKey;
        const std::vector<TKeyPath> tree = Tree(image_, Subkey(deletion.Name));
        for (const TKeyPath& path : tree) image_.Keys.erase(path);
        return tree.empty() ? TStepOutcome::Failed : TStepOutcome::Done;
    }

    TStepOutcome operator()(const TRenameSubkey& rename) const {
        if (!image_.Keys.contains(key_)) return TStepOutcome::NoKey;
        const TKeyPath from = Subkey(rename.Name), to = Subkey(rename.NewName);
        const std::vector<TKeyPath> tree = Tree(image_, from);
        if (tree.empty() || image_.Keys.contains(to)) return TStepOutcome::Failed;
        for (const TKeyPath& path : tree) {
            auto moved = image_.Keys.extract(path);
            moved.key().second.replace(0, from.second.size(), to.second);
            image_.Keys.insert(std::move(moved));
        }
        return TStepOutcome::Done;
    }

private:
    TKeyPath Subkey(const std::wstring& name) const { return {key_.first, SubkeyPath(key_.second, name)}; }

    TRegistryImage& image_;
    TKeyPath key_;
};

}  // namespace

TStepOutcome ApplyStep(TRegistryImage& image, const TRegistryStep& step) {
    return std::visit(TStepOnImage(image, {step.Root, step.Key}), step.Change);
}

TRegistryImage ApplySave(TRegistryImage image, std::span<const TRegistryStep> steps) {
    for (std::size_t index = 0; index < steps.size();)
        index = NextStep(steps, index, ApplyStep(image, steps[index]));
    return image;
}

}  // namespace core
