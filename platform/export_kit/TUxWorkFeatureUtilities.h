#pragma once

#include <map>

#include "export_kit/TUxViewTypeEnum.h"
#include "host/scene/SMxSceneNode.h"
#include "kvx/api/FilterOptions.h"
#include "kvx/api/UTF16String.h"
#include "kvx/api/UTF8String.h"

class FWxSceneDoc;

namespace TUxWorkFeatureUtilities {

/// Adds the document's own work-feature nodes of the kinds that the filter admits, in scene order, and whether each is
/// visible.
void GetWorkFeatures(const FWxSceneDoc* document, const KVX::FilterOptions& filter,
                     RSeVector<RSeRef<SMxSceneNode>>& nodes, std::map<RSeRef<SMxSceneNode>, bool>& visibility,
                     TUxViewTypeEnum viewType);

/// The id is the parent's, a backslash, "WorkPlane", "WorkAxis" or "WorkPoint" and the node's number; the label is the
/// feature's name. Writes nothing for any other node.
void GetObjectIdAndLabel(RSeRef<SMxSceneNode> node, const KVX::UTF8String& parentId, KVX::UTF8String& id,
                         KVX::UTF16String& label);

}  // namespace TUxWorkFeatureUtilities
