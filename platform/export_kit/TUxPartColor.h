#pragma once

class FWxRenderingStyle;
class FWxSceneDoc;

namespace TUxVlkUtils {

/// The appearance of a part as a whole: what its active design view gives it, unless `ignoreView` is set, else its
/// own. False, and `style` is null, when it has none.
bool GetPartColor(const FWxSceneDoc* document, FWxRenderingStyle*& style, bool ignoreView);

}  // namespace TUxVlkUtils
