#include "world/EdgePublication.h"

TEdgePublication::TEdgePublication() {
    mapping_.reset(CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0,
                                      sizeof(edgewatch::TEdgeList), edgewatch::kEdgesMappingName));
    if (!mapping_) return;
    view_ = static_cast<edgewatch::TEdgeList*>(
        MapViewOfFile(mapping_.get(), FILE_MAP_ALL_ACCESS, 0, 0, sizeof(edgewatch::TEdgeList)));
}

TEdgePublication::~TEdgePublication() {
    if (view_) UnmapViewOfFile(view_);
}

void TEdgePublication::Publish(std::span<const core::TEdge> Edges) {
    if (view_) core::PublishEdges(Edges, *view_);
}
