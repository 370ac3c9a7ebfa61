// The monitors' top edges published beside the hook's record, in the named mapping that every
// copy of edgewatch.dll reads.
#pragma once
#include <windows.h>

#include <span>

#include "core/Monitors.h"
#include "framework/Handles.h"

class TEdgePublication {
public:
    // Opens the mapping (the library made it when it was loaded) or makes it.
    TEdgePublication();
    ~TEdgePublication();
    TEdgePublication(const TEdgePublication&) = delete;
    TEdgePublication& operator=(const TEdgePublication&) = delete;

    // Without the mapping the hook keeps to screen row 0; nothing is published then.
    void Publish(std::span<const core::TEdge> Edges);

private:
    fw::UniqueKernelHandle mapping_;
    edgewatch::TEdgeList* view_ = nullptr;
};
