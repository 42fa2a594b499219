#pragma once

#include <string>

#include "host/assets/FWxRenderingStyle.h"
#include "host/assets/FWxStylesCollection.h"
#include "host/assets/GRxMaterial.h"
#include "host/store/RSeRef.h"

class FACE;
class FWxSceneDoc;
class RSeDatabase;

/// Where a document keeps its styles.
struct TUxDocStyleInfo {
    FWxStylesCollection* styles = nullptr;
    RSeDatabase* store = nullptr;  ///< Null unless the information was asked for in order to add styles.
};

namespace TUxVlkUtils {

inline constexpr bool kForAddingStyles = true;

/// False without a document.
bool GetDocDefaultStyleInfo(FWxSceneDoc* document, TUxDocStyleInfo& info, bool forAdding);

/// The appearance that a face has of its own. False, and `style` is null, when it has none or there is no document.
bool GetFaceColor(const FWxSceneDoc* document, const FACE* face, FWxRenderingStyle*& style);

}  // namespace TUxVlkUtils

namespace TUxMeshesUtils {

/// Adds an appearance without an asset to the document; a style that has the name already is answered instead. An
/// empty name stands for one made from the material's values. Empty when `info` does not allow adding.
RSeRef<FWxRenderingStyle> CreateAndAddRenderStyle(const TUxDocStyleInfo& info, GRxMaterial material,
                                                  const std::wstring& name, float shininess);

}  // namespace TUxMeshesUtils
