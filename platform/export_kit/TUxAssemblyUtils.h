#pragma once

#include <cstdint>
#include <vector>

#include "export_kit/TUxBodyExportInfo.h"
#include "host/assembly/AmRxAssembly.h"
#include "host/assembly/RDxOccurrencePath.h"
#include "host/document/RDxBody.h"

class FWxRenderingStyle;
class FWxSceneDoc;

/// A weld bead as one occurrence of its weldment has it.
struct TUxWeldBody {
    MIxBODY body;  ///< Null for a bead that failed to compute or was cut away.
    std::uint32_t nodeId = 0;
};

namespace TUxVlkUtils {

/// The colour that design views give the occurrence at the end of `path`, which starts at `document`. For the root of
/// what is exported it includes a colour taken over from an occurrence further out.
bool GetInstanceColor(const FWxSceneDoc* document, RDxOccurrencePath::Span path, FWxRenderingStyle*& style,
                      bool isRootDocument);

/// The bodies of the part occurrence that `path` names below `root`, in the part's space, after all body overrides.
/// A record keeps the name, number and look of the part's own body. None for an occurrence of an assembly.
std::vector<TUxBodyExportInfo> GetAssemblyGeometries(FWxSceneDoc* root, const RDxPassiveOccPath& path);

/// The beads as the weldment itself has them, oldest first; none for any other document.
RSeVector<RSeRef<RDxBody>> GetWeldBodies(const FWxSceneDoc* weldment);

/// The same beads after the body overrides of the weld occurrence that `path` names below `root`.
RSeVector<TUxWeldBody> GetWeldBodiesAndNodeIds(const AmRxAssembly* root, const FWxSceneDoc* weldment,
                                               const RDxOccurrencePath& path);

}  // namespace TUxVlkUtils
