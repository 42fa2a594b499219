#pragma once

#include <memory>
#include <unordered_set>
#include <vector>

#include "host/annotation/UCx3DAnnotationNode.h"
#include "host/geometry/OxGeMatrix3d.h"
#include "host/scene/SMx3DAAlwaysReadablePrimAttr.h"
#include "host/scene/SMxDisplayList.h"
#include "host/scene/SMxDisplayListShapes.h"

// Callouts and markup both read display lists through these functions, so they agree on where everything is.

/// A line, an arc, a text or the like, with the transform from its coordinates to those of the part. The items of one
/// list share its transform, since annotations are many and their items more.
struct DrawnItem {
    RSeRef<SMxDisplayListItem> item;
    std::shared_ptr<const OxGeMatrix3d> transform;
};

/// Has the host redraw a node that it reports out of date, so that its display list shows the annotation as it is.
void BringUpToDate(RSeRef<UCx3DAnnotationNode> node);

/// What the list and the lists nested in it draw, in order, but for the nested lists in `omitted` and all they hold;
/// nothing for an empty handle.
std::vector<DrawnItem> DrawnItemsOf(RSeRef<SMxDisplayList> list,
                                    const std::unordered_set<RSeRef<SMxDisplayList>>& omitted = {});

/// The points of a filled polygon, in its own coordinates.
std::vector<OxGePoint3d> CornersOf(const SMxDisplayListMesh& mesh);

/// The transform under which the content of a list is drawn, given that of the list around it.
OxGeMatrix3d ItemTransform(const SMxDisplayListItem& list, const OxGeMatrix3d& parent);

/// What keeps text that is placed by `transform` readable where the host draws it. The identity in a host that draws
/// nowhere.
OxGeMatrix3d GetTextDrawTransform(const SMx3DAAlwaysReadablePrimAttr& attribute, const OxGeMatrix3d& transform);
